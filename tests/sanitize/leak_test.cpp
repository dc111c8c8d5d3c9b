// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// A leak planted on purpose, to show that the sanitizer build reports a leak of our own code
// made from a slot that the event loop runs, as almost all of the game's code is. CTest expects
// LeakSanitizer's report naming the slot; the test fails if the leak goes unreported.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Probe : public QObject
{
public:
    // Makes an object nobody owns, as a slot that forgot its parent would.
    void LeakOnClick() { made = new QObject; }

    QObject *made = nullptr;
};

TEST(LeakChecking, ReportsAnObjectLeakedFromASlotThroughTheEventLoop)
{
    QPushButton button;
    Probe probe;
    QObject::connect(&button, &QPushButton::clicked, &probe, &Probe::LeakOnClick);
    QTimer::singleShot(0, &button, &QPushButton::click);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
    ASSERT_NE(probe.made, nullptr);
    probe.made = nullptr; // the last pointer to it is gone: a leak at exit
}

} // namespace
