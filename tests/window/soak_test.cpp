// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Long games and hostile input through the real window, as a player could produce them.
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "controls/tspinedit.h"
#include "rules/recordline.h"
#include "support/codes.h"
#include "support/mainwindow.h"
#include "support/modalcloser.h"
#include "support/typing.h"
#include "support/recordlines.h"
#include "window/tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace devinor::rules;
using namespace devinor::controls;
using namespace devinor::window;

namespace {

class Soak : public MainWindowTest
{
protected:
    static QString WrongLine(std::uint32_t attempt)
    {
        return QString::fromStdString(AttemptNumberText(attempt))
               + QStringLiteral(": 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)");
    }
};

TEST_F(Soak, KeepsEveryLineOfTenThousandAttemptsAndShowsTheCodeOnceAtFourteen)
{
    OpenHiding("222222");
    ModalCloser closer;
    for (int attempt = 1; attempt <= 10'000; ++attempt)
        Click(ui->Valid);

    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].text, QStringLiteral("Il fallait trouver: 2  2  2  2  2  2  "));
    EXPECT_EQ(form->Play().TryCount(), 10'000u);
    ASSERT_EQ(LineCount(*ui->Result), 10'001);
    EXPECT_EQ(Line(*ui->Result, 0), QString());
    for (int k = 1; k <= 10'000; ++k)
        ASSERT_EQ(Line(*ui->Result, k), WrongLine(static_cast<std::uint32_t>(k))) << "line " << k;
    EXPECT_EQ(ui->Result->MaxLength(), 1 + 10'000 * 100);
}

TEST_F(Soak, RemovesExactlyTheCurrentGamesLinesOverAThousandNewGames)
{
    OpenHiding("222222");
    ModalCloser closer;
    for (int game = 0; game < 1'000; ++game) {
        const int attempts = game % 5;
        for (int a = 0; a < attempts; ++a)
            Click(ui->Valid);
        ASSERT_EQ(LineCount(*ui->Result), 1 + attempts);
        Click(ui->NewPlay);
        ASSERT_EQ(ui->Result->toPlainText(), QStringLiteral("\n")) << "game " << game;
    }
    EXPECT_TRUE(closer.seen.empty());
}

TEST_F(Soak, KeepsEveryWonGameOverAHundredWinsInARow)
{
    ModalCloser closer;
    QStringList expected{QString()};
    for (int win = 0; win < 100; ++win) {
        const int wrong = win % 4;
        for (int a = 1; a <= wrong; ++a) {
            Propose(Code("000000")); // confined to 1 1 1 1 1 1 only on leaving; read as 0
            Click(ui->Valid);
            expected << QString::fromStdString(AttemptNumberText(static_cast<std::uint32_t>(a)))
                            + QStringLiteral(": 0  0  0  0  0  0    0 noir(s) et 0 blanc(s)");
        }
        const TCode code = form->Play().HiddenCode();
        Propose(code);
        Click(ui->Valid);
        QString pegs;
        for (int i = 1; i <= 6; ++i)
            pegs += QString::number(code[i]) + QStringLiteral("  ");
        expected << QString::fromStdString(AttemptNumberText(static_cast<std::uint32_t>(wrong + 1)))
                        + QStringLiteral(": ") + pegs + QStringLiteral("  6 noir(s) et 0 blanc(s)");
        ASSERT_EQ(form->Play().TryCount(), 0u);
    }
    EXPECT_EQ(closer.seen.size(), 100u);
    Click(ui->NewPlay); // a new game right after a win removes nothing
    ASSERT_EQ(LineCount(*ui->Result), expected.size());
    for (int k = 0; k < expected.size(); ++k)
        ASSERT_EQ(Line(*ui->Result, k), expected[k]) << "line " << k;
}

struct Paste
{
    QString pasted;
    QString kept; // the text after the box loses the focus
    std::int32_t read;
};

TEST_F(Soak, KeepsOrConfinesEveryHostilePasteAndReadsItAsItStands)
{
    const QString tenThousandDigits(10'000, u'9');
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB2"); // a die
    const QString nul(QChar(u'\0'));
    const Paste cases[] = {
        {QString(), QString(), 1},
        {QStringLiteral("   "), QStringLiteral("   "), 1},
        {QStringLiteral("+"), QStringLiteral("+"), 1},
        {QStringLiteral("-"), QStringLiteral("-"), 1},
        {QStringLiteral("--1"), QStringLiteral("--1"), 1},
        {QStringLiteral("1e3"), QStringLiteral("1e3"), 1},
        {QStringLiteral("3.5"), QStringLiteral("3.5"), 1},
        {QStringLiteral("3,5"), QStringLiteral("3,5"), 1},
        {QString::fromUtf8("\u0663"), QString::fromUtf8("\u0663"), 1}, // Arabic-Indic 3
        {QString::fromUtf8("\uFF13"), QString::fromUtf8("\uFF13"), 1}, // full-width 3
        {QStringLiteral("$FF"), QStringLiteral("7"), 7},
        {QStringLiteral("0x"), QStringLiteral("0x"), 1},
        {QStringLiteral("0X7"), QStringLiteral("0X7"), 7},
        {QStringLiteral("2147483647"), QStringLiteral("7"), 7},
        {QStringLiteral("2147483648"), QStringLiteral("2147483648"), 1},
        {QStringLiteral("-2147483648"), QStringLiteral("1"), 1},
        {QStringLiteral("-2147483649"), QStringLiteral("-2147483649"), 1},
        {QStringLiteral("  4"), QStringLiteral("  4"), 4},
        {QStringLiteral("4  "), QStringLiteral("4  "), 1},
        {QStringLiteral("  9  "), QStringLiteral("  9  "), 1},
        {QStringLiteral("\t5"), QStringLiteral("\t5"), 1},
        {QStringLiteral("5\n"), QStringLiteral("5\n"), 1},
        {QStringLiteral("+06"), QStringLiteral("+06"), 6},
        {QStringLiteral("-0"), QStringLiteral("1"), 1},
        {tenThousandDigits, tenThousandDigits, 1},
        {emoji, emoji, 1},
        {QStringLiteral("3") + nul, QStringLiteral("3") + nul, 1},
        {nul, nul, 1},
        {QStringLiteral("<b>5</b>"), QStringLiteral("<b>5</b>"), 1},
    };
    for (const Paste &p : cases) {
        ui->Pion4->setFocus(Qt::TabFocusReason);
        ui->Pion4->selectAll();
        QApplication::clipboard()->setText(p.pasted);
        QTest::keyClick(ui->Pion4, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(ui->Pion4->Text(), p.pasted)
            << "paste passes no filter: " << p.pasted.left(20).toStdString();
        ui->Valid->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(ui->Pion4->Text(), p.kept) << p.pasted.left(20).toStdString();
        EXPECT_EQ(ui->Pion4->Value(), p.read) << p.pasted.left(20).toStdString();
    }
}

TEST_F(Soak, StopsAMegabytePastedIntoTheRecordAtItsMaximumLength)
{
    OpenHiding("222222");
    ui->Result->setFocus();
    TypeText(ui->Result, QStringLiteral("avant"));
    QApplication::clipboard()->setText(QString(1 << 20, u'x'));
    QTest::keyClick(ui->Result, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui->Result->toPlainText(), QStringLiteral("\n"))
        << "nothing goes in before the first attempt";

    Click(ui->Valid);
    ui->Result->setFocus();
    QTextCursor end = ui->Result->textCursor();
    end.movePosition(QTextCursor::End);
    ui->Result->setTextCursor(end);
    QApplication::clipboard()->setText(QString(1 << 20, u'x') + QStringLiteral("\r\n").repeated(1000));
    QTest::keyClick(ui->Result, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui->Result->Length(), ui->Result->MaxLength());
    EXPECT_EQ(Line(*ui->Result, 2), QString(49, u'x'));
}

TEST_F(Soak, EndsTheProgramWithStatusZeroWhenTheWindowClosesUnderAMessage)
{
    OpenHiding("222222");
    ModalCloser closer;
    bool closedWhileShown = false;
    closer.whileShown = [&] {
        form->windowHandle()->close(); // the close box or Alt+F4 while the box is up
        closedWhileShown = !form->isVisible();
    };
    QTimer::singleShot(0, form.get(), [this] { QTest::mouseClick(ui->Aband, Qt::LeftButton); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(closedWhileShown);
    EXPECT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
