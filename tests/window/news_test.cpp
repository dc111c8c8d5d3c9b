// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The news screen readers are told, as a player makes each move, on a real X server under a
// window manager with accessibility on: only there does Qt hand news on to screen readers.
#include "controls/showmessage.h"
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "controls/tspinedit.h"
#include "support/heardnews.h"
#include "support/mainwindow.h"
#include "support/modalcloser.h"
#include "support/recordlines.h"
#include "window/layout.h"
#include "window/pegcolours.h"
#include "window/tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace devinor::controls;
using namespace devinor::rules;
using namespace devinor::window;

namespace {

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The game's window shown and active, with accessibility on, and the news told from then on.
// Qt's bridge turns accessibility on once it has reached the accessibility bus.
class ScreenReaders : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "accessibility is off: no news reaches screen readers";
        news.emplace();
    }

    std::optional<HeardNews> news;
};

TEST_F(ScreenReaders, HearTheWindowAsAFrameAndEachNewLineThroughValidation)
{
    EXPECT_EQ(Accessible(form.get())->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(form.get())->text(QAccessible::Name), QStringLiteral("Devinor"));
    Click(ui->Valid);
    // The new line is news on the control just pressed: a screen reader says it at once, with
    // the focus left on Validation.
    EXPECT_EQ(news->Now(ui->Valid), QStringLiteral("1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"));
    EXPECT_EQ(Accessible(ui->Valid)->text(QAccessible::Name), QStringLiteral("Validation"));
    news->Clear();
    Click(ui->NewPlay);
    EXPECT_EQ(news->Now(ui->Valid), QStringLiteral("Proposer les six pions"));
}

// "Nouvelle partie" takes the game's lines out of the record, wherever they stand, as one change
// of its text: a screen reader is told once, however many lines go, not once a line.
TEST_F(ScreenReaders, HearTheGamesLinesRemovedAsOneChangeOfTheRecord)
{
    for (int attempt = 1; attempt <= 4; ++attempt)
        Click(ui->Valid);
    ui->Result->moveCursor(QTextCursor::End);
    ui->Result->insertPlainText(QStringLiteral("note"));
    Click(ui->Valid);
    ASSERT_EQ(LineCount(*ui->Result), 7);
    news->Clear();
    Click(ui->NewPlay);
    ASSERT_EQ(ui->Result->toPlainText(), QStringLiteral("\nnote\n"));
    EXPECT_EQ(news->TextChanges(ui->Result), 1);
}

// What a sighted player sees change, a screen reader hears: each moment says its words on the
// control the player is on, or leaves them as its description, read as it takes the focus.
TEST_F(ScreenReaders, HearEveryChangeASightedPlayerSees)
{
    const QString record = DesignText(DesignOf("Result").accessibleDescription) + QStringLiteral(". ");
    EXPECT_EQ(Accessible(ui->GroupBox1)->text(QAccessible::Name), QStringLiteral("Votre proposition"));
    EXPECT_EQ(ui->GroupBox1->title(), QStringLiteral("Votre propostion"));
    EXPECT_EQ(news->Now(ui->Result), record + QStringLiteral("Cette partie : aucune ligne."));

    struct Moment
    {
        const char *what;
        std::function<void()> act;
        QWidget *control;
        QString heard;
    };
    const Moment moments[] = {
        {"an attempt", [&] { Click(ui->Valid); },
         ui->Result, record + QStringLiteral("Cette partie : 1 ligne(s), à lire avec la flèche haut.")},
        {"the fourteenth attempt",
         [&] {
             while (form->Play().TryCount() < 13)
                 Click(ui->Valid);
             ModalCloser closer;
             Click(ui->Valid);
         },
         ui->Valid,
         QStringLiteral("14: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s) "
                        "Code montré ; la partie continue avec le même code.")},
        {"a win",
         [&] {
             Propose("777777");
             {
                 ModalCloser closer;
                 Click(ui->Valid);
             }
             Propose("111111");
         },
         ui->Valid,
         QStringLiteral("15: 7  7  7  7  7  7    6 noir(s) et 0 blanc(s) "
                        "Bravo!! Nouvelle partie : un nouveau code est tiré.")},
        {"the record after a win", [] {}, ui->Result, record + QStringLiteral("Cette partie : aucune ligne.")},
        {"Nouvelle partie", [&] { Click(ui->NewPlay); }, ui->NewPlay,
         QStringLiteral("Lignes de la partie effacées, nouveau code tiré.")},
        {"a letter in a peg box",
         [&] {
             Activate(); // no window is active once a message has closed
             ui->Pion1->setFocus(Qt::TabFocusReason);
             QTest::keyClick(ui->Pion1, Qt::Key_A);
         },
         ui->Pion1, QStringLiteral("Refusé : un chiffre de 1 à 7.")},
        {"Enter in a peg box", [&] { QTest::keyClick(ui->Pion1, Qt::Key_Return); }, ui->Pion1,
         QStringLiteral("Refusé : c'est Validation qui propose les pions.")},
        {"the keypad's Enter in a peg box",
         [&] { QTest::keyClick(ui->Pion1, Qt::Key_Enter, Qt::KeypadModifier); }, ui->Pion1,
         QStringLiteral("Refusé : c'est Validation qui propose les pions.")},
        {"back in the box: its colour",
         [&] {
             ui->Pion2->setFocus(Qt::TabFocusReason);
             ui->Pion1->setFocus(Qt::BacktabFocusReason);
         },
         ui->Pion1, QStringLiteral("Couleur orange")},
        {"a peg box corrected on leaving",
         [&] {
             ui->Pion2->setFocus(Qt::TabFocusReason);
             ui->Pion2->selectAll();
             QTest::keyClick(ui->Pion2, Qt::Key_9);
             QTest::keyClick(ui->Pion2, Qt::Key_Tab);
         },
         ui->Pion2, QStringLiteral("Pion 2 corrigé : 7. Couleur pourpre.")},
        {"back on Nouvelle partie: its own description", [&] { ui->NewPlay->setFocus(Qt::TabFocusReason); },
         ui->NewPlay, QStringLiteral("Effacer cette partie et tirer un nouveau code")},
    };
    for (const Moment &moment : moments) {
        news->Clear();
        moment.act();
        EXPECT_EQ(news->Now(moment.control).toStdString(), moment.heard.toStdString()) << moment.what;
    }
}

// A box corrected once is not corrected for good: each later change of it, typed, stepped or
// set by a screen reader, is heard as its colour again.
TEST_F(ScreenReaders, HearTheColourOfEveryChangeThatFollowsACorrection)
{
    const auto heard = [&] { return news->Now(ui->Pion2).toStdString(); };
    ui->Pion2->setFocus(Qt::TabFocusReason);
    ui->Pion2->selectAll();
    QTest::keyClick(ui->Pion2, Qt::Key_9);
    QTest::keyClick(ui->Pion2, Qt::Key_Tab);
    ASSERT_EQ(heard(), "Pion 2 corrigé : 7. Couleur pourpre.");

    ui->Pion2->setFocus(Qt::TabFocusReason);
    struct Change
    {
        const char *how;
        std::function<void()> act;
        const char *value;
    };
    const Change changes[] = {
        {"typed", [&] { ui->Pion2->selectAll(); QTest::keyClick(ui->Pion2, Qt::Key_3); }, "3"},
        {"stepped", [&] { QTest::keyClick(ui->Pion2, Qt::Key_Up); }, "4"},
        {"set by a screen reader",
         [&] { Accessible(ui->Pion2)->valueInterface()->setCurrentValue(5); }, "5"},
    };
    for (const Change &change : changes) {
        news->Clear();
        change.act();
        EXPECT_EQ(ui->Pion2->text().toStdString(), change.value) << change.how;
        EXPECT_EQ(heard(), PegColourDescription(QString::fromLatin1(change.value)).toStdString()) << change.how;
    }
}

TEST_F(ScreenReaders, ReadTheMessageBoxText)
{
    ModalCloser closer;
    QString read;
    QStringList said;
    closer.whileShown = [&] {
        QWidget *shown = QApplication::activeModalWidget();
        // As a player meets it: the box has the keyboard, the game told so (its window system
        // may say so to Qt a moment before Qt tells the game).
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown->isActiveWindow(); }));
        QAccessibleInterface *box = Accessible(shown);
        // The text stands in one of the box's children, as a label.
        for (int i = 0; i < box->childCount(); ++i)
            if (box->child(i)->role() == QAccessible::StaticText)
                read += box->child(i)->text(QAccessible::Name);
        said = news->On(shown);
    };
    ShowMessage(form.get(), QStringLiteral("Bravo!!"));
    EXPECT_TRUE(read.contains(QStringLiteral("Bravo!!"))) << read.toStdString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 names the box and its button, not its text: the text is said to it as news->
    EXPECT_EQ(said, QStringList{QStringLiteral("Bravo!!")});
#endif
}

// News said twice in a row reaches screen readers twice, as a player hears "Nouvelle partie"
// pressed again or a second refused key.
TEST_F(ScreenReaders, HearTheSameNewsTwiceInARow)
{
    Click(ui->NewPlay);
    Click(ui->NewPlay);
    ui->Pion1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui->Pion1, Qt::Key_A);
    QTest::keyClick(ui->Pion1, Qt::Key_B);
    EXPECT_EQ(news->On(ui->NewPlay).count(DesignText(texts::news::NewGame)), 2)
        << news->On(ui->NewPlay).join(u'|').toStdString();
    EXPECT_EQ(news->On(ui->Pion1).count(DesignText(texts::news::RefusedKey)), 2)
        << news->On(ui->Pion1).join(u'|').toStdString();
}

} // namespace
