// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "window/tform1.h"

#include "controls/showmessage.h"
#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "controls/tspinedit.h"
#include "controls/voice.h"
#include "window/layout.h"
#include "window/pegcolours.h"

#include <QGroupBox>

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

namespace devinor::window {

using namespace rules;
using controls::TButton;
using controls::TMemo;
using controls::TSpinEdit;

TForm1::TForm1(rules::CodeSource &codes, int pixelsPerInch)
    : TForm(pixelsPerInch)
    , codes(codes)
    , voice(new controls::Voice(this))
{
    setWindowTitle(DesignText(MainWindowDesign.caption));

    // Each control made as the layout table designs it: the group first, as the others but the
    // record stand in it.
    GroupBox1 = Make<QGroupBox>(DesignOf("GroupBox1"));
    Valid = Make<TButton>(DesignOf("Valid"));
    Quit = Make<TButton>(DesignOf("Quit"));
    Result = Make<TMemo>(DesignOf("Result"));
    Pion1 = Make<TSpinEdit>(DesignOf("Pion1"));
    Pion2 = Make<TSpinEdit>(DesignOf("Pion2"));
    Pion3 = Make<TSpinEdit>(DesignOf("Pion3"));
    Pion4 = Make<TSpinEdit>(DesignOf("Pion4"));
    Pion5 = Make<TSpinEdit>(DesignOf("Pion5"));
    Pion6 = Make<TSpinEdit>(DesignOf("Pion6"));
    NewPlay = Make<TButton>(DesignOf("NewPlay"));
    Aband = Make<TButton>(DesignOf("Aband"));
    FitScrollRange();
    OrderTabs();

    // What screen readers hear, beyond each control's name: the peg boxes' colours, the
    // record's length, and news said on the control in use. A peg box or "Nouvelle partie"
    // taking the focus is described as itself again, whatever news was said on it before.
    using controls::Voice;
    const auto fixed = [](std::string_view description) {
        return [text = DesignText(description)] { return text; };
    };
    voice->Describe(Valid, fixed(DesignOf("Valid").accessibleDescription), Voice::Restore::WhenAsked);
    voice->Describe(NewPlay, fixed(DesignOf("NewPlay").accessibleDescription), Voice::Restore::OnFocus);
    // Asked for only once FormCreate has made the game: the record is first described after it.
    voice->Describe(Result, [this] {
        const QString lines = play->TryCount() == 0 ? DesignText(texts::news::RecordNoLine)
                                                    : DesignText(texts::news::RecordLines).arg(play->TryCount());
        return DesignText(DesignOf("Result").accessibleDescription) + QStringLiteral(". ") + lines;
    }, Voice::Restore::WhenAsked);

    for (int k = 1; k <= rules::GamePegs; ++k) {
        TSpinEdit *pion = Pion(k);
        voice->Describe(pion, [pion] { return PegColourDescription(pion->Text()); }, Voice::Restore::OnFocus);
        // The colour is said after every change, save a correction on leaving, which is said
        // whole.
        connect(pion, &TSpinEdit::Changed, this, [this, pion, k](TSpinEdit::TextChange why) {
            ShowPegColour(pion);
            if (why != TSpinEdit::TextChange::Corrected)
                voice->SayOwn(pion);
            else
                voice->Say(pion, DesignText(texts::news::Corrected)
                                     .arg(k)
                                     .arg(pion->Text(), PegColourDescription(pion->Text())));
        });
        connect(pion, &TSpinEdit::KeyRefused, this, [this, pion](int key) {
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            voice->Say(pion, DesignText(enter ? texts::news::RefusedEnter : texts::news::RefusedKey));
        });
        pion->SetRange(1, 1);
        pion->SetValue(1);
    }
    Result->setFont(DesignFont(QStringLiteral("Courier New"), QFont::TypeWriter, 13));
    Result->SetText(QStringLiteral("\n"));
    Result->SetMaxLength(1);
    Result->SetLineMark(1);

    connect(Valid, &QAbstractButton::clicked, this, [this] { ValidClick(Valid); });
    connect(Quit, &QAbstractButton::clicked, this, [this] { QuitClick(Quit); });
    connect(NewPlay, &QAbstractButton::clicked, this, [this] { NewPlayClick(NewPlay); });
    connect(Aband, &QAbstractButton::clicked, this, [this] { AbandClick(Aband); });

    SetBounds(MainWindowDesign.left, MainWindowDesign.top, MainWindowDesign.width, MainWindowDesign.height);
    Valid->setFocus();
    FormCreate(this);
    DescribeRecord();
}

template <typename Control>
Control *TForm1::Make(const ControlDesign &design)
{
    QWidget *parent = design.parent == "Form1" ? Client() : static_cast<QWidget *>(GroupBox1);
    Control *control;
    if constexpr (std::is_same_v<Control, TButton>)
        control = new TButton(DesignText(design.caption), parent);
    else
        control = new Control(parent);
    if constexpr (std::is_same_v<Control, QGroupBox>)
        control->setTitle(DesignText(design.caption));
    control->setObjectName(DesignText(design.field));
    Place(control, design.left, design.top, design.width, design.height);
    if (!design.accessibleName.empty())
        control->setAccessibleName(DesignText(design.accessibleName));
    if (!design.accessibleDescription.empty())
        control->setAccessibleDescription(DesignText(design.accessibleDescription));
    return control;
}

void TForm1::OrderTabs()
{
    std::vector<std::pair<const ControlDesign *, QWidget *>> tabChain;
    for (const ControlDesign &design : ControlsDesign)
        tabChain.emplace_back(&design, findChild<QWidget *>(DesignText(design.field)));

    // Tab order: the window's own controls in their order, the group's controls in theirs
    // right after the group.
    const auto rank = [](const ControlDesign *d) {
        if (d->parent == "Form1")
            return std::pair{d->tabOrder, -1};
        return std::pair{DesignOf("GroupBox1").tabOrder, d->tabOrder};
    };
    std::stable_sort(tabChain.begin(), tabChain.end(),
                     [&rank](const auto &a, const auto &b) { return rank(a.first) < rank(b.first); });
    for (std::size_t i = 1; i < tabChain.size(); ++i)
        setTabOrder(tabChain[i - 1].second, tabChain[i].second);
}

TSpinEdit *TForm1::Pion(int k) const
{
    const std::array boxes{Pion1, Pion2, Pion3, Pion4, Pion5, Pion6};
    return boxes.at(static_cast<std::size_t>(k - 1));
}

void TForm1::FormCreate(QObject *)
{
    play.emplace(*this, codes);
}

void TForm1::QuitClick(QObject *)
{
    close();
}

void TForm1::ValidClick(QObject *)
{
    // After a win or the code shown, the new line (said as AppendRecordLine wrote it) is said
    // again with the news, once the message is gone.
    const rules::AttemptOutcome outcome = play->PlayAttempt();
    QString heard;
    switch (outcome.end) {
    case TurnEnd::Won:
        // The won game's lines stay for good; the new game's lines get a mark of their own.
        Result->SetLineMark(Result->LineMark() + 1);
        heard = DesignText(texts::news::Won);
        break;
    case TurnEnd::SolutionShown:
        heard = DesignText(texts::news::SolutionShown);
        break;
    case TurnEnd::GoesOn:
        break;
    }
    if (!heard.isEmpty())
        voice->Say(Valid, QString::fromStdString(outcome.line).trimmed() + QStringLiteral(" ") + heard);
    DescribeRecord();
}

void TForm1::AbandClick(QObject *)
{
    play->ShowSolution();
}

void TForm1::NewPlayClick(QObject *)
{
    // Exactly the lines appended for the current game go, wherever they stand: a won game's
    // lines, the player's own notes and line 0 stay.
    Result->DeleteLinesMarked(Result->LineMark());
    voice->RestoreOwn(Valid);
    play->InitPlay();
    DescribeRecord();
    voice->Say(NewPlay, DesignText(texts::news::NewGame));
}

void TForm1::DescribeRecord()
{
    voice->RestoreOwn(Result);
}

std::int32_t TForm1::ReadPeg(int k) const
{
    return Pion(k)->Value();
}

void TForm1::SetPegRange(std::int32_t lo, std::int32_t hi)
{
    for (int k = 1; k <= rules::GamePegs; ++k)
        Pion(k)->SetRange(lo, hi);
}

void TForm1::RaiseRecordLimit(int n)
{
    Result->SetMaxLength(Result->MaxLength() + n);
}

void TForm1::AppendRecordLine(const std::string &line)
{
    const QString text = QString::fromStdString(line);
    Result->AddLine(text);
    // A screen reader says the new line at once, with the focus left where it is: on
    // Validation, just pressed. It stays what Validation says until the next game.
    voice->Say(Valid, text.trimmed());
}

void TForm1::ShowMessage(const std::string &text)
{
    controls::ShowMessage(this, QString::fromStdString(text));
}

} // namespace devinor::window
