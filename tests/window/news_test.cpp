// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The news screen readers are told, as a player makes each move, on a real X server under a
// window manager with accessibility on: only there does Qt hand news on to screen readers.
#include "controls/showmessage.h"
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "controls/tspinedit.h"
#include "support/codes.h"
#include "support/heardnews.h"
#include "support/modalcloser.h"
#include "window/layout.h"
#include "window/pegcolours.h"
#include "window/tform1.h"
#include "support/form1view.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace devinor::controls;
using namespace devinor::rules;
using namespace devinor::window;

namespace {

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Qt's bridge turns accessibility on once it has reached the accessibility bus.
bool AccessibilityOn()
{
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

TEST(ScreenReaders, HearTheWindowAsAFrameAndEachNewLineThroughValidation)
{
    KnownCodes codes("777777");
    TForm1 form(codes);
    const Form1View ui(form);
    EXPECT_EQ(Accessible(&form)->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(&form)->text(QAccessible::Name), QStringLiteral("Devinor"));

    form.show();
    HeardNews news;
    ASSERT_TRUE(AccessibilityOn()) << "accessibility is off: no news reaches screen readers";
    QTest::mouseClick(ui.Valid, Qt::LeftButton);
    // The new line is news on the control just pressed: a screen reader says it at once, with
    // the focus left on Validation.
    EXPECT_EQ(news.Now(ui.Valid), QStringLiteral("1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"));
    EXPECT_EQ(Accessible(ui.Valid)->text(QAccessible::Name), QStringLiteral("Validation"));
    news.Clear();
    QTest::mouseClick(ui.NewPlay, Qt::LeftButton);
    EXPECT_EQ(news.Now(ui.Valid), QStringLiteral("Proposer les six pions"));
}

// What a sighted player sees change, a screen reader hears: each moment says its words on the
// control the player is on, or leaves them as its description, read as it takes the focus.
TEST(ScreenReaders, HearEveryChangeASightedPlayerSees)
{
    KnownCodes codes("777777");
    TForm1 form(codes);
    const Form1View ui(form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    HeardNews news;
    ASSERT_TRUE(AccessibilityOn()) << "accessibility is off: no news reaches screen readers";
    const QString record = DesignText(DesignOf("Result").accessibleDescription) + QStringLiteral(". ");
    EXPECT_EQ(Accessible(ui.GroupBox1)->text(QAccessible::Name), QStringLiteral("Votre proposition"));
    EXPECT_EQ(ui.GroupBox1->title(), QStringLiteral("Votre propostion"));
    EXPECT_EQ(news.Now(ui.Result), record + QStringLiteral("Cette partie : aucune ligne."));

    struct Moment
    {
        const char *what;
        std::function<void()> act;
        QWidget *control;
        QString heard;
    };
    const Moment moments[] = {
        {"an attempt", [&] { QTest::mouseClick(ui.Valid, Qt::LeftButton); },
         ui.Result, record + QStringLiteral("Cette partie : 1 ligne(s), à lire avec la flèche haut.")},
        {"the fourteenth attempt",
         [&] {
             while (form.Play().TryCount() < 13)
                 QTest::mouseClick(ui.Valid, Qt::LeftButton);
             ModalCloser closer;
             QTest::mouseClick(ui.Valid, Qt::LeftButton);
         },
         ui.Valid,
         QStringLiteral("14: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s) "
                        "Code montré ; la partie continue avec le même code.")},
        {"a win",
         [&] {
             for (int k = 1; k <= 6; ++k)
                 ui.Pion(k)->setText(QStringLiteral("7"));
             {
                 ModalCloser closer;
                 QTest::mouseClick(ui.Valid, Qt::LeftButton);
             }
             for (int k = 1; k <= 6; ++k)
                 ui.Pion(k)->setText(QStringLiteral("1"));
         },
         ui.Valid,
         QStringLiteral("15: 7  7  7  7  7  7    6 noir(s) et 0 blanc(s) "
                        "Bravo!! Nouvelle partie : un nouveau code est tiré.")},
        {"the record after a win", [] {}, ui.Result, record + QStringLiteral("Cette partie : aucune ligne.")},
        {"Nouvelle partie", [&] { QTest::mouseClick(ui.NewPlay, Qt::LeftButton); }, ui.NewPlay,
         QStringLiteral("Lignes de la partie effacées, nouveau code tiré.")},
        {"a letter in a peg box",
         [&] {
             form.activateWindow(); // no window is active once a message has closed
             ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
             ui.Pion1->setFocus(Qt::TabFocusReason);
             QTest::keyClick(ui.Pion1, Qt::Key_A);
         },
         ui.Pion1, QStringLiteral("Refusé : un chiffre de 1 à 7.")},
        {"Enter in a peg box", [&] { QTest::keyClick(ui.Pion1, Qt::Key_Return); }, ui.Pion1,
         QStringLiteral("Refusé : c'est Validation qui propose les pions.")},
        {"back in the box: its colour",
         [&] {
             ui.Pion2->setFocus(Qt::TabFocusReason);
             ui.Pion1->setFocus(Qt::BacktabFocusReason);
         },
         ui.Pion1, QStringLiteral("Couleur orange")},
        {"a peg box corrected on leaving",
         [&] {
             ui.Pion2->setFocus(Qt::TabFocusReason);
             ui.Pion2->selectAll();
             QTest::keyClick(ui.Pion2, Qt::Key_9);
             QTest::keyClick(ui.Pion2, Qt::Key_Tab);
         },
         ui.Pion2, QStringLiteral("Pion 2 corrigé : 7. Couleur pourpre.")},
        {"back on Nouvelle partie: its own description", [&] { ui.NewPlay->setFocus(Qt::TabFocusReason); },
         ui.NewPlay, QStringLiteral("Effacer cette partie et tirer un nouveau code")},
    };
    for (const Moment &moment : moments) {
        news.Clear();
        moment.act();
        EXPECT_EQ(news.Now(moment.control).toStdString(), moment.heard.toStdString()) << moment.what;
    }
}

// A box corrected once is not corrected for good: each later change of it, typed, stepped or
// set by a screen reader, is heard as its colour again.
TEST(ScreenReaders, HearTheColourOfEveryChangeThatFollowsACorrection)
{
    KnownCodes codes("777777");
    TForm1 form(codes);
    const Form1View ui(form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    HeardNews news;
    ASSERT_TRUE(AccessibilityOn()) << "accessibility is off: no news reaches screen readers";
    const auto heard = [&] { return news.Now(ui.Pion2).toStdString(); };
    ui.Pion2->setFocus(Qt::TabFocusReason);
    ui.Pion2->selectAll();
    QTest::keyClick(ui.Pion2, Qt::Key_9);
    QTest::keyClick(ui.Pion2, Qt::Key_Tab);
    ASSERT_EQ(heard(), "Pion 2 corrigé : 7. Couleur pourpre.");

    ui.Pion2->setFocus(Qt::TabFocusReason);
    struct Change
    {
        const char *how;
        std::function<void()> act;
        const char *value;
    };
    const Change changes[] = {
        {"typed", [&] { ui.Pion2->selectAll(); QTest::keyClick(ui.Pion2, Qt::Key_3); }, "3"},
        {"stepped", [&] { QTest::keyClick(ui.Pion2, Qt::Key_Up); }, "4"},
        {"set by a screen reader",
         [&] { Accessible(ui.Pion2)->valueInterface()->setCurrentValue(5); }, "5"},
    };
    for (const Change &change : changes) {
        news.Clear();
        change.act();
        EXPECT_EQ(ui.Pion2->text().toStdString(), change.value) << change.how;
        EXPECT_EQ(heard(), PegColourDescription(QString::fromLatin1(change.value)).toStdString()) << change.how;
    }
}

TEST(ScreenReaders, ReadTheMessageBoxText)
{
    HeardNews news;
    ASSERT_TRUE(AccessibilityOn()) << "accessibility is off: no news reaches screen readers";
    ModalCloser closer;
    QString read;
    QStringList said;
    closer.whileShown = [&] {
        QWidget *shown = QApplication::activeModalWidget();
        // As a player meets it: the box has the keyboard.
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        QAccessibleInterface *box = Accessible(shown);
        // The text stands in one of the box's children, as a label.
        for (int i = 0; i < box->childCount(); ++i)
            if (box->child(i)->role() == QAccessible::StaticText)
                read += box->child(i)->text(QAccessible::Name);
        said = news.On(shown);
    };
    ShowMessage(QStringLiteral("Bravo!!"));
    EXPECT_TRUE(read.contains(QStringLiteral("Bravo!!"))) << read.toStdString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 names the box and its button, not its text: the text is said to it as news.
    EXPECT_EQ(said, QStringList{QStringLiteral("Bravo!!")});
#endif
}

// News said twice in a row reaches screen readers twice, as a player hears "Nouvelle partie"
// pressed again or a second refused key.
TEST(ScreenReaders, HearTheSameNewsTwiceInARow)
{
    KnownCodes codes("777777");
    TForm1 form(codes);
    const Form1View ui(form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    HeardNews news;
    ASSERT_TRUE(AccessibilityOn()) << "accessibility is off: no news reaches screen readers";
    QTest::mouseClick(ui.NewPlay, Qt::LeftButton);
    QTest::mouseClick(ui.NewPlay, Qt::LeftButton);
    ui.Pion1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.Pion1, Qt::Key_A);
    QTest::keyClick(ui.Pion1, Qt::Key_B);
    EXPECT_EQ(news.On(ui.NewPlay).count(DesignText(texts::news::NewGame)), 2)
        << news.On(ui.NewPlay).join(u'|').toStdString();
    EXPECT_EQ(news.On(ui.Pion1).count(DesignText(texts::news::RefusedKey)), 2)
        << news.On(ui.Pion1).join(u'|').toStdString();
}

} // namespace
