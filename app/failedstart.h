// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::app {

// Make it just before the application object, call Made() once the object is made. Meanwhile
// Qt chooses its platform and connects to its display exactly as for any Qt program, and every
// message of Qt's goes at once, unchanged, to the handler in place before (Qt's own, which
// writes it to standard error); nothing else of standard error is touched. Where Qt gives up
// because it could start no platform (its fatal message, given while no platform is up), or the
// platform it started has no screen, the program writes its hint (starthint.h) after Qt's words
// and ends with status 1, with no core. No timer: a display that keeps Qt waiting is waited
// for, as by any Qt program. One at a time. On Windows it does nothing: Qt's one platform there
// is the desktop's, and a program with windows has no standard error to write a hint to.
class HintOnFailedStart
{
public:
    HintOnFailedStart();
    ~HintOnFailedStart();
    HintOnFailedStart(const HintOnFailedStart &) = delete;
    HintOnFailedStart &operator=(const HintOnFailedStart &) = delete;

    // The application object is made: ends the program with the hint if its platform has no
    // screen, and gives Qt's messages back to the handler in place before.
    void Made();
};

} // namespace devinor::app
