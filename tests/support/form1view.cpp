// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "support/form1view.h"

#include "controls/tbutton.h"
#include "controls/tmemo.h"
#include "controls/tspinedit.h"
#include "window/tform1.h"

#include <QGroupBox>

#include <array>
#include <stdexcept>

namespace {

// The control of that name and kind; a window without it is a fault of the window.
template<typename Control>
Control *Named(const devinor::window::TForm1 &form, const char *name)
{
    auto *control = form.findChild<Control *>(QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(std::string("the window has no control named ") + name);
    return control;
}

} // namespace

using devinor::controls::TButton;
using devinor::controls::TMemo;
using devinor::controls::TSpinEdit;

Form1View::Form1View(const devinor::window::TForm1 &form)
    : GroupBox1(Named<QGroupBox>(form, "GroupBox1"))
    , Valid(Named<TButton>(form, "Valid"))
    , Quit(Named<TButton>(form, "Quit"))
    , Result(Named<TMemo>(form, "Result"))
    , Pion1(Named<TSpinEdit>(form, "Pion1"))
    , Pion2(Named<TSpinEdit>(form, "Pion2"))
    , Pion3(Named<TSpinEdit>(form, "Pion3"))
    , Pion4(Named<TSpinEdit>(form, "Pion4"))
    , Pion5(Named<TSpinEdit>(form, "Pion5"))
    , Pion6(Named<TSpinEdit>(form, "Pion6"))
    , NewPlay(Named<TButton>(form, "NewPlay"))
    , Aband(Named<TButton>(form, "Aband"))
{
}

TSpinEdit *Form1View::Pion(int k) const
{
    const std::array pegs{Pion1, Pion2, Pion3, Pion4, Pion5, Pion6};
    return pegs.at(static_cast<std::size_t>(k - 1));
}
