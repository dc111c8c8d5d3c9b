// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/failedstart.h"
#include "app/gtkguard.h"
#include "app/program.h"
#include "app/showstate.h"
#include "app/standardstreams.h"
#include "controls/tform.h"
#include "platform/displayexit.h"
#include "platform/heldkeys.h"
#include "platform/systemlibraries.h"
#include "rules/codesource.h"
#include "window/tform1.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    devinor::platform::LoadSystemLibrariesFromTheSystemFolder();
    devinor::app::MakeStandardStreamsSafe();
    // The command line is not read, Qt's own options included: the application object sees
    // the program's name alone.
    char name[] = "devinor";
    char *programOnly[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    int programOnlyCount = 1;
    devinor::controls::TForm::KeepScalingToWholePixels();
    const auto application = [&] {
        devinor::app::HintOnFailedStart hint;
        const devinor::app::GtkKeptOffTheAccessibilityBus keptOff;
        auto made = std::make_unique<QApplication>(programOnlyCount, programOnly);
        hint.Made();
        return made;
    }();
    devinor::app::SetUpApplication();

    devinor::rules::ClockSeededCodes codes;
    devinor::window::TForm1 form(codes);
    devinor::app::CompleteSetUpOnceShown(&form);
    form.setWindowState(devinor::app::RequestedShowState());
    form.show();
    const int status = application->exec();
    devinor::platform::ReleaseKeysHeldForScreenReaders();
    devinor::platform::SettleDisplayBeforeExit();
    return status;
}
