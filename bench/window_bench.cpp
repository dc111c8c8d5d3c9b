// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The attempt turn and a keystroke in the record, through the real window, with the record
// already holding 10, 1 000 or 10 000 lines: their cost must not grow with the record. And
// "Nouvelle partie" with that many lines of the current game to remove.
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "rules/codesource.h"
#include "rules/recordline.h"
#include "window/tform1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace devinor::rules;
using namespace devinor::controls;
using namespace devinor::window;

namespace {

// Codes a proposal of ones never finds.
struct Twos final : CodeSource
{
    TCode NewCode(std::uint8_t pegCount, std::uint8_t) override
    {
        TCode code;
        for (int k = 1; k <= pegCount; ++k)
            code[k] = 2;
        return code;
    }
};

// A window whose record holds lines attempt lines, in a game past its limit so that no
// message box interrupts the turn.
struct FilledWindow
{
    explicit FilledWindow(int lines)
        : valid(form.findChild<TButton *>(QStringLiteral("Valid")))
        , newPlay(form.findChild<TButton *>(QStringLiteral("NewPlay")))
        , record(form.findChild<TMemo *>(QStringLiteral("Result")))
    {
        form.show();
        QApplication::processEvents();
        // Past the fourteenth attempt, whose message is closed as soon as it is up.
        while (form.Play().TryCount() < form.Play().TryLimit()) {
            if (form.Play().TryCount() + 1 == form.Play().TryLimit())
                QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
            valid->click();
        }
        record->SetMaxLength(1'000'000'000);
        AddLines(lines);
    }

    // Lines of the current game, as its attempts add them.
    void AddLines(int lines)
    {
        for (int n = 1; n <= lines; ++n)
            record->AddLine(QString::fromStdString(AttemptNumberText(static_cast<std::uint32_t>(n)))
                            + QStringLiteral(": 1  1  1  1  1  1    0 noir(s) et 0 blanc(s)"));
        QApplication::processEvents();
    }

    Twos codes;
    TForm1 form{codes};
    // The window's controls, found by their names as a screen reader finds them.
    TButton *valid;
    TButton *newPlay;
    TMemo *record;
};

// Takes back the line a turn added, and the break after it.
void RemoveLastLine(TMemo &record)
{
    QTextCursor cursor(record.document()->lastBlock().previous());
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// The turn itself: what the click's handler does, the append to the record included.
void BM_AttemptTurn(benchmark::State &state)
{
    FilledWindow window(static_cast<int>(state.range(0)));
    TMemo *record = window.record;
    for (auto _ : state) {
        window.valid->click();
        state.PauseTiming();
        QApplication::processEvents();
        RemoveLastLine(*record); // back to the same size
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(record->document()->blockCount() - 1);
}
BENCHMARK(BM_AttemptTurn)->Arg(10)->Arg(30)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The turn as the player sees it: the handler, then the repaint of the record it asks for.
// A record of 10 lines paints 11; from about 20 lines on the whole viewport is painted.
void BM_AttemptTurnWithRepaint(benchmark::State &state)
{
    FilledWindow window(static_cast<int>(state.range(0)));
    TMemo *record = window.record;
    for (auto _ : state) {
        window.valid->click();
        QApplication::processEvents();
        state.PauseTiming();
        RemoveLastLine(*record);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttemptTurnWithRepaint)->Arg(10)->Arg(30)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RecordKeystroke(benchmark::State &state)
{
    FilledWindow window(static_cast<int>(state.range(0)));
    TMemo *record = window.record;
    QTextCursor end = record->textCursor();
    end.movePosition(QTextCursor::End);
    record->setTextCursor(end);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    for (auto _ : state) {
        QApplication::sendEvent(record, &press);
        QApplication::sendEvent(record, &erase);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RecordKeystroke)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// "Nouvelle partie" with lines of the current game in the record, the repaint it asks for
// included: its cost grows with the lines it removes, and should stay a small part of a second.
void BM_NewGame(benchmark::State &state)
{
    FilledWindow window(0);
    for (auto _ : state) {
        state.PauseTiming();
        window.AddLines(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        window.newPlay->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_NewGame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
