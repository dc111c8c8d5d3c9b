// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The game's accessibility update handler among others, on a real X server with accessibility
// on (only there do updates reach a handler): a handler installed before the game's receives
// the game's events, and one installed after it is still in place once an event has passed
// through both. Each case needs a program of its own, since the game's handler is installed
// once per program, by its first window: CTest runs them apart.
#include "controls/tbutton.h"
#include "controls/tspinedit.h"
#include "rules/codesource.h"
#include "window/layout.h"
#include "window/tform1.h"
#include "support/form1view.h"
#include "support/typing.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace devinor::window;

namespace {

int earlierEvents = 0;
int laterEvents = 0;
QAccessible::UpdateHandler gameHandler = nullptr;

void Earlier(QAccessibleEvent *)
{
    ++earlierEvents;
}

// A handler as a screen-reader helper would install one: it looks, then hands the event on.
void Later(QAccessibleEvent *event)
{
    ++laterEvents;
    gameHandler(event);
}

// The codes of every window the tests show: they outlive each window.
devinor::rules::ClockSeededCodes codes;

std::unique_ptr<TForm1> ShownWindow()
{
    auto form = std::make_unique<TForm1>(codes);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

// Something a screen reader hears: a peg box's text changes.
void ChangeAPeg(TForm1 &form)
{
    devinor::controls::TSpinEdit *peg = Form1View(form).Pion(1);
    EditorOf(peg)->setText(peg->text() == u"2" ? QStringLiteral("3") : QStringLiteral("2"));
    QCoreApplication::processEvents();
}

// Qt's bridge turns accessibility on once it has reached the accessibility bus.
bool AccessibilityOn()
{
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

TEST(AccessibilityHandlers, OneInstalledBeforeTheGamesReceivesTheGamesEvents)
{
    QAccessible::installUpdateHandler(&Earlier);
    const auto form = ShownWindow();
    ASSERT_TRUE(AccessibilityOn()) << "accessibility is off: nothing reaches any handler";
    earlierEvents = 0;
    ChangeAPeg(*form);
    EXPECT_GT(earlierEvents, 0);
}

TEST(AccessibilityHandlers, OneInstalledAfterTheGamesStaysInPlaceOnceAnEventPasses)
{
    const auto form = ShownWindow();
    ASSERT_TRUE(AccessibilityOn()) << "accessibility is off: nothing reaches any handler";
    gameHandler = QAccessible::installUpdateHandler(&Later);
    ASSERT_NE(gameHandler, nullptr) << "the game installed no handler";
    laterEvents = 0;
    ChangeAPeg(*form);
    EXPECT_GT(laterEvents, 0);
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(current);
    EXPECT_EQ(current, &Later);
    // And it still receives the next one.
    laterEvents = 0;
    ChangeAPeg(*form);
    EXPECT_GT(laterEvents, 0);
}

} // namespace
