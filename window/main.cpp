// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/tform.h"
#include "window/program.h"
#include "window/tform1.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    devinor::window::OpenStandardStreams();
    if (const std::string why = devinor::window::WhyNoDisplay(); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    // The command line is not read, Qt's own options included: the application object sees
    // the program's name alone.
    char name[] = "devinor";
    char *programOnly[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    int programOnlyCount = 1;
    devinor::platform::TForm::KeepScalingToWholePixels();
    const auto application = [&] {
        const devinor::window::GtkKeptOffTheAccessibilityBus keptOff;
        return std::make_unique<QApplication>(programOnlyCount, programOnly);
    }();
    devinor::window::SetUpApplication();

    devinor::window::TForm1 form;
    devinor::window::CompleteSetUpOnceShown(&form);
    form.setWindowState(devinor::window::RequestedShowState());
    form.show();
    return application->exec();
}
