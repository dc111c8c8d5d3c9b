#include "window/tform1.h"

#include "rules/attempt.h"
#include "rules/gamestate.h"
#include "window/pegcolours.h"
#include "platform/showmessage.h"
#include "platform/tbutton.h"
#include "platform/tmemo.h"
#include "platform/tspinedit.h"

#include <QGroupBox>

#include <array>

namespace devinor::window {

using namespace rules;

TForm1 *Form1 = nullptr;

TForm1::TForm1(int pixelsPerInch)
    // Form1 names this window before its construction begins, as the handlers and the rules
    // reach the controls through it.
    : TForm((Form1 = this, pixelsPerInch))
{
    Window = this;
    setWindowTitle(QStringLiteral("Devinor"));

    GroupBox1 = new QGroupBox(QStringLiteral("Votre propostion"), Client());
    Valid = new TButton(QStringLiteral("Validation"), GroupBox1);
    Quit = new TButton(QStringLiteral("Quitter"), GroupBox1);
    Result = new TMemo(Client());
    Pion1 = new TSpinEdit(GroupBox1);
    Pion2 = new TSpinEdit(GroupBox1);
    Pion3 = new TSpinEdit(GroupBox1);
    Pion4 = new TSpinEdit(GroupBox1);
    Pion5 = new TSpinEdit(GroupBox1);
    Pion6 = new TSpinEdit(GroupBox1);
    NewPlay = new TButton(QStringLiteral("Nouvelle partie"), GroupBox1);
    Aband = new TButton(QStringLiteral("Abandon"), GroupBox1);

    Place(GroupBox1, 16, 8, 433, 129);
    Place(Valid, 11, 80, 86, 25);
    Place(Quit, 360, 80, 55, 25);
    Place(Result, 16, 152, 433, 289);
    for (int k = 1; k <= 6; ++k) {
        TSpinEdit *pion = Pion(k);
        Place(pion, 8 + 72 * (k - 1), 32, 49, 26);
        pion->setAccessibleName(QStringLiteral("Pion %1").arg(k));
        connect(pion, &QLineEdit::textChanged, this, [pion] { ShowPegColour(pion); });
        pion->setText(QStringLiteral("1"));
        pion->SetRange(1, 1);
    }
    Place(NewPlay, 216, 80, 115, 25);
    Place(Aband, 120, 80, 75, 25);
    FitScrollRange();

    Result->setAccessibleName(QStringLiteral("Historique des propositions"));
    Result->setAccessibleDescription(QStringLiteral("Une ligne par proposition : numéro, pions, noirs et blancs"));
    Valid->setAccessibleDescription(QStringLiteral("Proposer les six pions"));
    Aband->setAccessibleDescription(QStringLiteral("Montrer le code caché"));
    NewPlay->setAccessibleDescription(QStringLiteral("Effacer cette partie et tirer un nouveau code"));
    Quit->setAccessibleDescription(QStringLiteral("Fermer le jeu"));
    Result->setFont(DesignFont(QStringLiteral("Courier New"), QFont::TypeWriter, 13));
    Result->SetText(QStringLiteral("\n"));
    Result->SetMaxLength(1);
    Result->SetLineMark(1);

    setTabOrder(Valid, Quit);
    setTabOrder(Quit, Pion1);
    for (int k = 1; k < 6; ++k)
        setTabOrder(Pion(k), Pion(k + 1));
    setTabOrder(Pion6, NewPlay);
    setTabOrder(NewPlay, Aband);
    setTabOrder(Aband, Result);

    connect(Valid, &QAbstractButton::clicked, this, [this] { ValidClick(Valid); });
    connect(Quit, &QAbstractButton::clicked, this, [this] { QuitClick(Quit); });
    connect(NewPlay, &QAbstractButton::clicked, this, [this] { NewPlayClick(NewPlay); });
    connect(Aband, &QAbstractButton::clicked, this, [this] { AbandClick(Aband); });

    SetBounds(276, 117, 476, 480);
    Valid->setFocus();
    FormCreate(this);
}

TForm1::~TForm1()
{
    if (Window == this)
        Window = nullptr;
    if (Form1 == this)
        Form1 = nullptr;
}

TSpinEdit *TForm1::Pion(int k) const
{
    const std::array pegs{Pion1, Pion2, Pion3, Pion4, Pion5, Pion6};
    return pegs.at(static_cast<std::size_t>(k - 1));
}

void TForm1::FormCreate(QObject *)
{
    InitPlay();
}

void TForm1::QuitClick(QObject *)
{
    close();
}

void TForm1::ValidClick(QObject *)
{
    PlayAttempt();
    // A turn that leaves no attempt counted was won and began a new game: the won game's lines
    // stay for good, and the new game's lines get a mark of their own.
    if (TryCount == 0)
        Result->SetLineMark(Result->LineMark() + 1);
}

void TForm1::AbandClick(QObject *)
{
    ShowSolution();
}

void TForm1::NewPlayClick(QObject *)
{
    // Exactly the lines appended for the current game go, wherever they stand: a won game's
    // lines, the player's own notes and line 0 stay.
    Result->DeleteLinesMarked(Result->LineMark());
    InitPlay();
}

std::int32_t TForm1::ReadPeg(int k) const
{
    return Pion(k)->Value();
}

void TForm1::SetPegRange(std::int32_t lo, std::int32_t hi)
{
    for (int k = 1; k <= 6; ++k)
        Pion(k)->SetRange(lo, hi);
}

void TForm1::RaiseRecordLimit(int n)
{
    Result->SetMaxLength(Result->MaxLength() + n);
}

void TForm1::AppendRecordLine(const std::string &line)
{
    Result->AddLine(QString::fromStdString(line));
}

void TForm1::ShowMessage(const std::string &text)
{
    platform::ShowMessage(QString::fromStdString(text));
}

} // namespace devinor::window
