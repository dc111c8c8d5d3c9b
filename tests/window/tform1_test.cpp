#include "beep.h"
#include "codes.h"
#include "gamestate.h"
#include "modalcloser.h"
#include "tbutton.h"
#include "tform1.h"
#include "tmemo.h"
#include "tspinedit.h"
#include "typing.h"

#include <QApplication>
#include <QGroupBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The game's window as the program opens it, shown and active.
class MainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>();
        form->show();
        Activate();
    }

    void Activate()
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Writes a proposal such as "123456" into the six peg boxes.
    void Propose(std::string_view digits)
    {
        for (int k = 1; k <= 6; ++k)
            form->Pion(k)->setText(QString(QChar(digits[std::size_t(k - 1)])));
    }

    void Click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

    QString RecordText() const { return form->Result->toPlainText(); }

    std::unique_ptr<TForm1> form;
};

TEST_F(MainWindow, OpensWithSixOnesInRangeAnEmptyRecordAndTheFocusOnValidation)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Devinor"));
    EXPECT_EQ(form->GroupBox1->title(), QStringLiteral("Votre propostion"));
    EXPECT_EQ(Form1, form.get());
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(form->Pion(k)->text(), QStringLiteral("1"));
        EXPECT_EQ(form->Pion(k)->MinValue(), 1);
        EXPECT_EQ(form->Pion(k)->MaxValue(), 7);
    }
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
    EXPECT_EQ(form->Result->LineCount(), 1);
    EXPECT_EQ(form->Result->MaxLength(), 1);
    EXPECT_TRUE(form->Valid->hasFocus());
    EXPECT_TRUE(form->Valid->isDefault());
    EXPECT_EQ(TryCount, 0u);
}

TEST_F(MainWindow, ValidatesOnesAtOnceWithEnterOrSpace)
{
    HiddenCode = Code("234567");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(RecordText(), QStringLiteral("\n  1: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)\n"
                                           "  2: 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)\n"));
    EXPECT_EQ(form->Result->MaxLength(), 201);
}

TEST_F(MainWindow, OnlyBeepsOnEnterInAPegBox)
{
    QTest::keyClick(form->Valid, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Pion1);
    const int before = BeepCount();
    QTest::keyClick(form->Pion1, Qt::Key_Return);
    EXPECT_EQ(BeepCount() - before, 1);
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
    EXPECT_EQ(TryCount, 0u);
}

struct Entered
{
    const char16_t *typed;
    const char16_t *shown;
    int read;
};

TEST_F(MainWindow, ConfinesATypedPegWhenValidationIsClicked)
{
    HiddenCode = Code("777777");
    const Entered cases[] = {{u"9", u"7", 7}, {u"0", u"1", 1}, {u"", u"", 1}, {u"+3", u"+3", 3}};
    for (const Entered &e : cases) {
        form->Pion2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Pion2, Qt::Key_Backspace);
        TypeText(form->Pion2, QString::fromUtf16(e.typed));
        Click(form->Valid);
        EXPECT_EQ(form->Pion2->text(), QString::fromUtf16(e.shown));
        EXPECT_EQ(Proposal[2], e.read) << QString::fromUtf16(e.typed).toStdString();
    }
    EXPECT_EQ(form->Result->Line(1), QStringLiteral("  1: 1  7  1  1  1  1    1 noir(s) et 0 blanc(s)"));
}

TEST_F(MainWindow, CongratulatesAWinThenStartsANewGameBelowTheWonLines)
{
    HiddenCode = Code("314152");
    Propose("111111");
    Click(form->Valid);
    Propose("314152");
    ModalCloser closer;
    closer.whileShown = [this] {
        // The winning line is on show while the message is up.
        EXPECT_EQ(form->Result->Line(2), QStringLiteral("  2: 3  1  4  1  5  2    6 noir(s) et 0 blanc(s)"));
    };
    Click(form->Valid);

    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].text, QStringLiteral("Bravo!!"));
    EXPECT_EQ(TryCount, 0u);
    Activate();
    Click(form->Valid);
    EXPECT_EQ(form->Result->LineCount(), 4);
    EXPECT_TRUE(form->Result->Line(3).startsWith(QStringLiteral("  1: 3  1  4  1  5  2")));
}

TEST_F(MainWindow, ShowsTheCodeAtTheFourteenthWrongAttemptOnly)
{
    HiddenCode = Code("222222");
    ModalCloser closer;
    for (int attempt = 1; attempt <= 16; ++attempt) {
        Activate();
        Click(form->Valid);
        EXPECT_EQ(closer.seen.size(), attempt < 14 ? 0u : 1u) << "attempt " << attempt;
    }
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].text, QStringLiteral("Il fallait trouver: 2  2  2  2  2  2  "));
    EXPECT_EQ(form->Result->LineCount(), 17);
    EXPECT_TRUE(form->Result->Line(16).startsWith(QStringLiteral(" 16: ")));
}

TEST_F(MainWindow, ShowsTheSameCodeOnEachAbandonAndPlaysOnAgainstIt)
{
    HiddenCode = Code("654321");
    ModalCloser closer;
    Click(form->Aband);
    Activate();
    Click(form->Aband);
    Activate();
    Propose("654321");
    Click(form->Valid);

    ASSERT_EQ(closer.seen.size(), 3u);
    EXPECT_EQ(closer.seen[0].text, QStringLiteral("Il fallait trouver: 6  5  4  3  2  1  "));
    EXPECT_EQ(closer.seen[1].text, closer.seen[0].text);
    EXPECT_EQ(closer.seen[2].text, QStringLiteral("Bravo!!"));
    EXPECT_EQ(form->Result->Line(1), QStringLiteral("  1: 6  5  4  3  2  1    6 noir(s) et 0 blanc(s)"));
}

TEST_F(MainWindow, NewGameRemovesTheCurrentGamesLinesAndKeepsTheBoxes)
{
    HiddenCode = Code("777777");
    Propose("123456");
    for (int attempt = 1; attempt <= 5; ++attempt)
        Click(form->Valid);
    ASSERT_EQ(form->Result->LineCount(), 6);
    const int maxLength = form->Result->MaxLength();

    Click(form->NewPlay);
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
    EXPECT_EQ(TryCount, 0u);
    EXPECT_EQ(form->Result->MaxLength(), maxLength);
    EXPECT_EQ(form->Pion6->text(), QStringLiteral("6"));

    Click(form->NewPlay); // before any attempt: only a new code
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
    Click(form->Valid);
    EXPECT_TRUE(form->Result->Line(1).startsWith(QStringLiteral("  1: 1  2  3  4  5  6")));
}

TEST_F(MainWindow, NewGameAfterAWinKeepsTheWonGamesLines)
{
    HiddenCode = Code("111111");
    Propose("222222");
    Click(form->Valid);
    Click(form->Valid);
    {
        ModalCloser closer;
        Propose("111111");
        Click(form->Valid);
        ASSERT_EQ(closer.seen.size(), 1u);
    }
    Activate();
    HiddenCode = Code("777777");
    Click(form->Valid);
    Click(form->Valid);
    ASSERT_EQ(form->Result->LineCount(), 6);

    Click(form->NewPlay);
    EXPECT_EQ(form->Result->LineCount(), 4);
    EXPECT_TRUE(form->Result->Line(3).startsWith(QStringLiteral("  3: 1  1  1  1  1  1    6 noir(s)")));
}

TEST_F(MainWindow, RunsTheTabOrderThroughTheBoxesToTheRecordAndBack)
{
    const std::vector<QWidget *> order{form->Quit,  form->Pion1,   form->Pion2, form->Pion3,
                                       form->Pion4, form->Pion5,   form->Pion6, form->NewPlay,
                                       form->Aband, form->Result,  form->Valid};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(MainWindow, ShowsOnlyTheFocusedButtonAsDefaultAndIgnoresEscape)
{
    QTest::keyClick(form->Valid, Qt::Key_Tab);
    EXPECT_TRUE(form->Quit->isDefault());
    EXPECT_FALSE(form->Valid->isDefault());
    QTest::keyClick(form->Quit, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(form->Quit, Qt::Key_Tab);
    EXPECT_FALSE(form->Quit->isDefault());
}

TEST_F(MainWindow, ClosesOnQuit)
{
    Click(form->Quit);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindow, KeepsControlsInPlaceAndScrollsWhenMadeSmallerThanThem)
{
    const QRect record = form->Result->geometry();
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
    form->resize(200, 150);
    QTest::qWait(20);
    EXPECT_TRUE(form->verticalScrollBar()->isVisible());
    EXPECT_TRUE(form->horizontalScrollBar()->isVisible());
    EXPECT_EQ(form->Result->geometry(), record);
    form->resize(900, 700);
    QTest::qWait(20);
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
    EXPECT_EQ(form->Result->geometry(), record);
}

TEST(MainWindowLayout, StandsAsDesignedAt120DotsPerInchAndFollowsTheTextHeightElsewhere)
{
    for (const int ppi : {120, 96, 144, 192}) {
        TForm1 form(ppi);
        const auto scaled = [&form](int v) { return form.Scaled(v); };
        EXPECT_EQ(form.geometry().size(), QSize(476, 480)) << ppi;
        EXPECT_EQ(form.pos(), QPoint(276, 117)) << ppi;
        EXPECT_EQ(form.GroupBox1->geometry(), QRect(scaled(16), scaled(8), scaled(433), scaled(129)));
        EXPECT_EQ(form.Result->geometry(), QRect(scaled(16), scaled(152), scaled(433), scaled(289)));
        EXPECT_EQ(form.Valid->geometry(), QRect(scaled(11), scaled(80), scaled(86), scaled(25)));
        EXPECT_EQ(form.Aband->geometry(), QRect(scaled(120), scaled(80), scaled(75), scaled(25)));
        EXPECT_EQ(form.NewPlay->geometry(), QRect(scaled(216), scaled(80), scaled(115), scaled(25)));
        EXPECT_EQ(form.Quit->geometry(), QRect(scaled(360), scaled(80), scaled(55), scaled(25)));
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(form.Pion(k)->geometry(), QRect(scaled(8 + 72 * (k - 1)), scaled(32), scaled(49), scaled(26)));
        EXPECT_EQ(form.Result->font().pixelSize(), scaled(13));
        if (ppi == 120) {
            EXPECT_EQ(form.Result->geometry(), QRect(16, 152, 433, 289));
            EXPECT_EQ(form.font().pixelSize(), 13);
        } else {
            EXPECT_EQ(form.font().pixelSize(), qRound(13.0 * ppi / 120));
            EXPECT_EQ(form.TextHeight() > form.DesignTextHeight(), ppi > 120) << ppi;
        }
    }
}

TEST(MainWindowLayout, SetsTheRecordInAMonospacedFace)
{
    TForm1 form(120);
    EXPECT_TRUE(QFontInfo(form.Result->font()).fixedPitch()) << QFontInfo(form.Result->font()).family().toStdString();
}

} // namespace

namespace {

TEST_F(MainWindow, TakesNoInputWhileAMessageIsUp)
{
    ModalCloser closer;
    closer.whileShown = [this] {
        QTest::mouseClick(form->Valid, Qt::LeftButton);
        QTest::mouseClick(form->NewPlay, Qt::LeftButton);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QTest::keyClick(form->windowHandle(), Qt::Key_Space);
    };
    Click(form->Aband);
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(TryCount, 0u);
    EXPECT_EQ(RecordText(), QStringLiteral("\n"));
}

TEST(Program, EndsItsEventLoopWithStatusZeroWhenTheWindowCloses)
{
    for (const bool byQuitter : {true, false}) {
        TForm1 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTimer::singleShot(0, &form, [&form, byQuitter] {
            if (byQuitter)
                QTest::mouseClick(form.Quit, Qt::LeftButton);
            else
                form.windowHandle()->close(); // as the close box or Alt+F4 ask it
        });
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(form.isVisible());
    }
}

} // namespace
