// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "controls/tspinedit.h"
#include "support/codes.h"
#include "support/mainwindow.h"
#include "support/modalcloser.h"
#include "support/typing.h"
#include "window/layout.h"
#include "window/tform1.h"
#include "support/form1view.h"
#include "support/recordlines.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace devinor::rules;
using namespace devinor::controls;
using namespace devinor::window;

namespace {

using MainWindow = MainWindowTest;

TEST_F(MainWindow, OpensWithSixOnesInRangeAnEmptyRecordAndTheFocusOnValidation)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Devinor"));
    EXPECT_EQ(ui->GroupBox1->title(), QStringLiteral("Votre propostion"));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(ui->Pion(k)->text(), QStringLiteral("1"));
        EXPECT_EQ(BoundsOf(ui->Pion(k)), std::make_pair(1, 7));
    }
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
    EXPECT_EQ(LineCount(*ui->Result), 1);
    EXPECT_EQ(ui->Result->MaxLength(), 1);
    EXPECT_TRUE(ui->Valid->hasFocus());
    EXPECT_TRUE(ui->Valid->isDefault());
    EXPECT_EQ(form->Play().TryCount(), 0u);
}

TEST_F(MainWindow, ValidatesOnesAtOnceWithEnterOrSpace)
{
    OpenHiding("234567");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(RecordText(), QStringLiteral("\n  1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)\n"
                                           "  2: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)\n"));
    EXPECT_EQ(ui->Result->MaxLength(), 201);
}

TEST_F(MainWindow, OnlyBeepsOnEnterInAPegBox)
{
    QTest::keyClick(ui->Valid, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui->Pion1);
    QSignalSpy refused(ui->Pion1, &TSpinEdit::KeyRefused);
    QTest::keyClick(ui->Pion1, Qt::Key_Return);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
    EXPECT_EQ(form->Play().TryCount(), 0u);
}

struct Entered
{
    const char16_t *typed;
    const char16_t *shown;
    int read;
};

TEST_F(MainWindow, ConfinesATypedPegWhenValidationIsClicked)
{
    const Entered cases[] = {{u"9", u"7", 7}, {u"0", u"1", 1}, {u"", u"", 1}, {u"+3", u"+3", 3}};
    for (const Entered &e : cases) {
        ui->Pion2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui->Pion2, Qt::Key_Backspace);
        TypeText(ui->Pion2, QString::fromUtf16(e.typed));
        Click(ui->Valid);
        EXPECT_EQ(ui->Pion2->text(), QString::fromUtf16(e.shown));
        EXPECT_EQ(form->Play().Proposal()[2], e.read) << QString::fromUtf16(e.typed).toStdString();
    }
    EXPECT_EQ(Line(*ui->Result, 1), QStringLiteral("  1: 1  7  1  1  1  1    1 noir(s) et 0 blanc(s)"));
}

TEST_F(MainWindow, CongratulatesAWinThenStartsANewGameBelowTheWonLines)
{
    OpenHiding("314152");
    Propose("111111");
    Click(ui->Valid);
    Propose("314152");
    codes.Hide("777777"); // the next game's
    ModalCloser closer;
    closer.whileShown = [this] {
        // The winning line is on show while the message is up.
        EXPECT_EQ(Line(*ui->Result, 2), QStringLiteral("  2: 3  1  4  1  5  2    6 noir(s) et 0 blanc(s)"));
    };
    Click(ui->Valid);

    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].text, QStringLiteral("Bravo!!"));
    EXPECT_EQ(form->Play().TryCount(), 0u);
    Activate();
    Click(ui->Valid);
    EXPECT_EQ(LineCount(*ui->Result), 4);
    EXPECT_TRUE(Line(*ui->Result, 3).startsWith(QStringLiteral("  1: 3  1  4  1  5  2")));
}

TEST_F(MainWindow, ShowsTheCodeAtTheFourteenthWrongAttemptOnly)
{
    OpenHiding("222222");
    ModalCloser closer;
    for (int attempt = 1; attempt <= 16; ++attempt) {
        Activate();
        Click(ui->Valid);
        EXPECT_EQ(closer.seen.size(), attempt < 14 ? 0u : 1u) << "attempt " << attempt;
    }
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].text, QStringLiteral("Il fallait trouver: 2  2  2  2  2  2  "));
    EXPECT_EQ(LineCount(*ui->Result), 17);
    EXPECT_TRUE(Line(*ui->Result, 16).startsWith(QStringLiteral(" 16: ")));
}

TEST_F(MainWindow, ShowsTheSameCodeOnEachAbandonAndPlaysOnAgainstIt)
{
    OpenHiding("654321");
    ModalCloser closer;
    Click(ui->Aband);
    Activate();
    Click(ui->Aband);
    Activate();
    Propose("654321");
    Click(ui->Valid);

    ASSERT_EQ(closer.seen.size(), 3u);
    EXPECT_EQ(closer.seen[0].text, QStringLiteral("Il fallait trouver: 6  5  4  3  2  1  "));
    EXPECT_EQ(closer.seen[1].text, closer.seen[0].text);
    EXPECT_EQ(closer.seen[2].text, QStringLiteral("Bravo!!"));
    EXPECT_EQ(Line(*ui->Result, 1), QStringLiteral("  1: 6  5  4  3  2  1    6 noir(s) et 0 blanc(s)"));
}

TEST_F(MainWindow, NewGameRemovesTheCurrentGamesLinesAndKeepsTheBoxes)
{
    Propose("123456");
    for (int attempt = 1; attempt <= 5; ++attempt)
        Click(ui->Valid);
    ASSERT_EQ(LineCount(*ui->Result), 6);
    const int maxLength = ui->Result->MaxLength();

    Click(ui->NewPlay);
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
    EXPECT_EQ(form->Play().TryCount(), 0u);
    EXPECT_EQ(ui->Result->MaxLength(), maxLength);
    EXPECT_EQ(ui->Pion6->text(), QStringLiteral("6"));

    Click(ui->NewPlay); // before any attempt: only a new code
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
    Click(ui->Valid);
    EXPECT_TRUE(Line(*ui->Result, 1).startsWith(QStringLiteral("  1: 1  2  3  4  5  6")));
}

TEST_F(MainWindow, NewGameAfterAWinKeepsTheWonGamesLines)
{
    OpenHiding("111111");
    Propose("222222");
    Click(ui->Valid);
    Click(ui->Valid);
    {
        ModalCloser closer;
        Propose("111111");
        codes.Hide("777777"); // the next game's
        Click(ui->Valid);
        ASSERT_EQ(closer.seen.size(), 1u);
    }
    Activate();
    Click(ui->Valid);
    Click(ui->Valid);
    ASSERT_EQ(LineCount(*ui->Result), 6);

    Click(ui->NewPlay);
    EXPECT_EQ(LineCount(*ui->Result), 4);
    EXPECT_TRUE(Line(*ui->Result, 3).startsWith(QStringLiteral("  3: 1  1  1  1  1  1    6 noir(s)")));
}

// A route by which text can reach the record, and what it carries.
struct Route
{
    const char *name;
    bool refusalBeeps; // keys beep at what they cannot type; pasted text is cut silently
    std::function<void(TMemo *, const QString &)> bring;
};

// Keys typed one by one, each with the given modifiers and its character as text.
void TypeHolding(TMemo *record, const QString &text, Qt::KeyboardModifiers held)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, record, Qt::Key_X, QString(c), held);
        QTest::sendKeyEvent(QTest::Release, record, Qt::Key_X, QString(c), held);
    }
}

TEST_F(MainWindow, KeepsEveryAttemptLineWholeWhateverRouteFilledTheRecord)
{
    const auto paste = [](TMemo *record, const QString &text, auto how) {
        QApplication::clipboard()->setText(text);
        how(record);
    };
    const Route routes[] = {
        {"Alt", true, [](TMemo *r, const QString &t) { TypeHolding(r, t, Qt::AltModifier); }},
        {"Super", true, [](TMemo *r, const QString &t) { TypeHolding(r, t, Qt::MetaModifier); }},
        {"AltGr", true, [](TMemo *r, const QString &t) { TypeHolding(r, t, Qt::GroupSwitchModifier); }},
        {"Alt+Shift", true,
         [](TMemo *r, const QString &t) {
             TypeHolding(r, t.toUpper(), Qt::AltModifier | Qt::ShiftModifier);
         }},
        {"input method", true,
         [](TMemo *r, const QString &t) {
             for (qsizetype i = 0; i < t.size(); i += 10) {
                 QInputMethodEvent commit;
                 commit.setCommitString(t.mid(i, 10));
                 QApplication::sendEvent(r, &commit);
             }
         }},
        {"Ctrl+V", false,
         [&](TMemo *r, const QString &t) {
             paste(r, t, [](TMemo *m) { QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier); });
         }},
        {"Shift+Insert", false,
         [&](TMemo *r, const QString &t) {
             paste(r, t, [](TMemo *m) { QTest::keyClick(m, Qt::Key_Insert, Qt::ShiftModifier); });
         }},
        {"context menu", false,
         [&](TMemo *r, const QString &t) {
             paste(r, t, [](TMemo *m) {
                 std::unique_ptr<QMenu> menu(m->createStandardContextMenu());
                 QAction *action = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
                 ASSERT_TRUE(action);
                 action->trigger();
             });
         }},
        {"drop", false,
         [](TMemo *r, const QString &t) {
             QMimeData data;
             data.setText(t);
             const QPointF end = r->viewport()->rect().bottomRight() - QPoint(2, 2);
             QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(r->viewport(), &enter);
             QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(r->viewport(), &drop);
         }},
        {"assistive tool", true,
         [](TMemo *r, const QString &t) {
             QAccessibleEditableTextInterface *text =
                 QAccessible::queryAccessibleInterface(r)->editableTextInterface();
             ASSERT_TRUE(text);
             text->insertText(r->document()->characterCount() - 1, t);
         }},
    };
    for (const Route &route : routes) {
        form = std::make_unique<TForm1>(codes);
        ui.emplace(*form);
        form->show();
        Activate();
        QSignalSpy refused(ui->Result, &TMemo::InputRejected);
        route.bring(ui->Result, QString(300, u'x')); // before any attempt: no room at all
        EXPECT_EQ(RecordText(), QStringLiteral("\n")) << route.name;
        Click(ui->Valid);
        ui->Result->setFocus();
        ui->Result->moveCursor(QTextCursor::End);
        route.bring(ui->Result, QString(300, u'x'));
        EXPECT_EQ(ui->Result->Length(), ui->Result->MaxLength()) << route.name;
        EXPECT_EQ(!refused.isEmpty(), route.refusalBeeps) << route.name;
        Click(ui->Valid);
        EXPECT_EQ(Line(*ui->Result, LineCount(*ui->Result) - 1),
                  QStringLiteral("  2: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"))
            << route.name;
    }
}

TEST_F(MainWindow, NewGameRemovesExactlyTheCurrentGamesLinesAndKeepsThePlayersNotes)
{
    const auto typeInRecord = [this](const QString &text) {
        ui->Result->setFocus();
        ui->Result->moveCursor(QTextCursor::End);
        TypeText(ui->Result, text);
    };
    Click(ui->Valid);
    typeInRecord(QStringLiteral("note"));
    Click(ui->Valid);
    typeInRecord(QStringLiteral("\n"));
    QTest::keyClick(ui->Result, Qt::Key_Return);
    typeInRecord(QStringLiteral("fin"));
    // The player edits the first attempt line: it stays the program's line.
    QTextCursor cursor(ui->Result->document()->findBlockByNumber(1));
    cursor.insertText(QStringLiteral("!"));
    ASSERT_EQ(RecordText(), QStringLiteral("\n!  1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)\nnote\n"
                                           "  2: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)\nfin"));

    Click(ui->NewPlay);
    EXPECT_EQ(RecordText(), QStringLiteral("\nnote\nfin"));
    Click(ui->Valid);
    EXPECT_EQ(Line(*ui->Result, 3), QStringLiteral("  1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"));
    // The last line goes with its text only: the break before it stays, as any line's would.
    Click(ui->NewPlay);
    EXPECT_EQ(RecordText(), QStringLiteral("\nnote\nfin\n"));
    // The line it leaves is the player's: a note typed there stays through the next game.
    typeInRecord(QStringLiteral("encore"));
    Click(ui->NewPlay);
    EXPECT_EQ(RecordText(), QStringLiteral("\nnote\nfin\nencore"));
}

TEST_F(MainWindow, MovesAmongTheGroupsControlsWithTheArrowKeysOnAButton)
{
    const std::vector<std::pair<Qt::Key, QWidget *>> moves{
        {Qt::Key_Left, ui->Aband},    {Qt::Key_Up, ui->NewPlay},  {Qt::Key_Up, ui->Pion6},
        {Qt::Key_Right, ui->NewPlay}, {Qt::Key_Down, ui->Aband},  {Qt::Key_Right, ui->Valid},
        {Qt::Key_Down, ui->Quit},     {Qt::Key_Right, ui->Pion1},
    };
    ASSERT_EQ(QApplication::focusWidget(), ui->Valid);
    for (const auto &[key, expected] : moves) {
        QWidget *from = QApplication::focusWidget();
        // A peg box steps with Up and Down; the test moves on from it by Tab order instead.
        if (from == ui->Pion6) {
            ui->NewPlay->setFocus(Qt::TabFocusReason);
            from = ui->NewPlay;
            QTest::keyClick(from, Qt::Key_Left);
            EXPECT_EQ(QApplication::focusWidget(), ui->Pion6);
            ui->NewPlay->setFocus(Qt::TabFocusReason);
            continue;
        }
        QTest::keyClick(from, key);
        EXPECT_EQ(QApplication::focusWidget(), expected) << from->accessibleName().toStdString();
    }
    EXPECT_NE(QApplication::focusWidget(), ui->Result);
}

TEST_F(MainWindow, PressesTheFocusedButtonAtEachAutoRepeatOfAHeldKey)
{
    const auto send = [this](QEvent::Type type, Qt::Key key, const QString &text, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(ui->Valid, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), false);
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), true);
        send(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), true);
    }
    send(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), false);
    EXPECT_EQ(form->Play().TryCount(), 4u);

    send(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "), false);
    EXPECT_EQ(form->Play().TryCount(), 4u);
    for (int i = 0; i < 2; ++i) {
        send(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "), true);
        send(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "), true);
    }
    send(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "), false);
    EXPECT_EQ(form->Play().TryCount(), 7u);
    EXPECT_FALSE(ui->Valid->isDown());
}

TEST_F(MainWindow, ShowsEachMessageAsTheMainWindowsOwnAndTakesTheKeyboardBackAfter)
{
    ModalCloser closer(ModalCloser::Dismiss::Enter);
    closer.whileShown = [this] {
        QWidget *box = QApplication::activeModalWidget();
        EXPECT_EQ(box->parentWidget(), form.get());
        EXPECT_EQ(box->windowHandle()->transientParent(), form->windowHandle());
    };
    Click(ui->Aband);
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), ui->Aband);
}

TEST_F(MainWindow, RunsTheTabOrderThroughTheBoxesToTheRecordAndBack)
{
    const std::vector<QWidget *> order{ui->Quit,  ui->Pion1,  ui->Pion2, ui->Pion3,
                                       ui->Pion4, ui->Pion5,  ui->Pion6, ui->NewPlay,
                                       ui->Aband, ui->Result, ui->Valid};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(MainWindow, ShowsOnlyTheFocusedButtonAsDefaultAndIgnoresEscape)
{
    QTest::keyClick(ui->Valid, Qt::Key_Tab);
    EXPECT_TRUE(ui->Quit->isDefault());
    EXPECT_FALSE(ui->Valid->isDefault());
    QTest::keyClick(ui->Quit, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(ui->Quit, Qt::Key_Tab);
    EXPECT_FALSE(ui->Quit->isDefault());
}

TEST_F(MainWindow, ClosesOnQuit)
{
    Click(ui->Quit);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindow, KeepsControlsInPlaceAndScrollsWhenMadeSmallerThanThem)
{
    const QRect record = ui->Result->geometry();
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
    form->resize(200, 150);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->verticalScrollBar()->isVisible(); }, 2000));
    EXPECT_TRUE(form->horizontalScrollBar()->isVisible());
    EXPECT_EQ(ui->Result->geometry(), record);
    form->resize(900, 700);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->verticalScrollBar()->isVisible(); }, 2000));
    EXPECT_EQ(ui->Result->geometry(), record);
}

// At 120 pixels per inch the window is its design; above, the design grown by the resolution
// over 120, window included, each edge rounded on its own; below, the window keeps its outer
// size and the controls follow the font's text height.
TEST(MainWindowLayout, StandsAsDesignedAt120GrowsAboveAndFollowsTheTextHeightBelow)
{
    struct Case
    {
        int ppi;
        QSize outer;
    };
    for (const auto &[ppi, outer] : {Case{120, {476, 480}}, Case{144, {571, 576}}, Case{168, {666, 672}},
                                     Case{192, {762, 768}}, Case{96, {476, 480}}}) {
        SCOPED_TRACE(ppi);
        KnownCodes codes;
        TForm1 form(codes, ppi);
        const bool grown = ppi >= 120;
        const auto edge = [ppi](int v) { return qRound(v * ppi / 120.0); };
        EXPECT_EQ(form.geometry().size(), outer);
        EXPECT_EQ(form.pos(), QPoint(MainWindowDesign.left, MainWindowDesign.top));
        EXPECT_EQ(form.windowTitle(), DesignText(MainWindowDesign.caption));
        for (const ControlDesign &design : ControlsDesign) {
            SCOPED_TRACE(DesignText(design.field).toStdString());
            const QWidget *control = form.findChild<QWidget *>(DesignText(design.field));
            ASSERT_TRUE(control);
            const QString parent = control->parentWidget() == form.Client()
                                       ? QStringLiteral("Form1")
                                       : control->parentWidget()->objectName();
            EXPECT_EQ(parent, DesignText(design.parent));
            const auto scaled = [&form](int v) { return form.Scale().Scaled(v); };
            const QRect expected =
                grown ? QRect(QPoint(edge(design.left), edge(design.top)),
                              QPoint(edge(design.left + design.width) - 1, edge(design.top + design.height) - 1))
                      : QRect(scaled(design.left), scaled(design.top), scaled(design.width), scaled(design.height));
            EXPECT_EQ(control->geometry(), expected);
        }
        if (grown) {
            EXPECT_EQ(form.font().pixelSize(), edge(13));
            EXPECT_EQ(Form1View(form).Result->font().pixelSize(), edge(13));
        } else {
            EXPECT_EQ(form.font().pixelSize(), qRound(13.0 * ppi / 120));
            EXPECT_LT(form.Scale().textHeight, form.Scale().designTextHeight);
            EXPECT_EQ(Form1View(form).Result->font().pixelSize(), form.Scale().Scaled(13));
        }
        // The designed text height is the window face's own at 13 pixels, however it is found.
        QFont designed(QStringLiteral("MS Sans Serif"));
        designed.setStyleHint(QFont::SansSerif);
        designed.setPixelSize(13);
        EXPECT_EQ(form.Scale().designTextHeight, QFontMetrics(designed).height());
        EXPECT_EQ(form.Scale().textHeight, QFontMetrics(form.font()).height());
    }
}

TEST(MainWindowLayout, GivesEachControlItsCaptionAndWhatScreenReadersHear)
{
    KnownCodes codes;
    TForm1 form(codes, 120);
    for (const ControlDesign &design : ControlsDesign) {
        const QWidget *control = form.findChild<QWidget *>(DesignText(design.field));
        ASSERT_TRUE(control);
        if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
            EXPECT_EQ(button->text(), DesignText(design.caption));
        }
        if (auto *group = qobject_cast<const QGroupBox *>(control)) {
            EXPECT_EQ(group->title(), DesignText(design.caption));
        }
        if (!design.accessibleName.empty()) {
            EXPECT_EQ(control->accessibleName(), DesignText(design.accessibleName));
        }
        if (!design.accessibleDescription.empty()) {
            // The record's description goes on to say how many lines the game has.
            EXPECT_TRUE(control->accessibleDescription().startsWith(DesignText(design.accessibleDescription)))
                << control->accessibleDescription().toStdString();
        }
    }
    EXPECT_EQ(Form1View(form).Valid->text(), QStringLiteral("Validation"));
    EXPECT_EQ(Form1View(form).Aband->text(), QStringLiteral("Abandon"));
    EXPECT_EQ(Form1View(form).NewPlay->text(), QStringLiteral("Nouvelle partie"));
    EXPECT_EQ(Form1View(form).Quit->text(), QStringLiteral("Quitter"));
}

TEST(MainWindowLayout, SetsTheRecordInAMonospacedFace)
{
    KnownCodes codes;
    TForm1 form(codes, 120);
    EXPECT_TRUE(QFontInfo(Form1View(form).Result->font()).fixedPitch())
        << QFontInfo(Form1View(form).Result->font()).family().toStdString();
}

TEST_F(MainWindow, TakesNoInputWhileAMessageIsUp)
{
    ModalCloser closer;
    closer.whileShown = [this] {
        QTest::mouseClick(ui->Valid, Qt::LeftButton);
        QTest::mouseClick(ui->NewPlay, Qt::LeftButton);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QTest::keyClick(form->windowHandle(), Qt::Key_Space);
    };
    Click(ui->Aband);
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(form->Play().TryCount(), 0u);
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
}

TEST(Program, EndsItsEventLoopWithStatusZeroWhenTheWindowCloses)
{
    for (const bool byQuitter : {true, false}) {
        KnownCodes codes;
        TForm1 form(codes);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTimer::singleShot(0, &form, [&form, byQuitter] {
            if (byQuitter)
                QTest::mouseClick(Form1View(form).Quit, Qt::LeftButton);
            else
                form.windowHandle()->close(); // as the close box or Alt+F4 ask it
        });
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(form.isVisible());
    }
}

} // namespace
