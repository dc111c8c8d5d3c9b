// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// An X library that fails the way a broken one does, preloaded into a program (LD_PRELOAD): its
// XOpenDisplay, which Qt's X11 platform calls to connect, writes one line to standard error and
// then, as DEVINOR_BROKEN_XLIB says, crashes ("segv": SIGSEGV) or ends the program ("exit":
// _exit(1)), as a library that gives up does.
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

extern "C" __attribute__((visibility("default"))) void *XOpenDisplay(const char *)
{
    static constexpr char Said[] = "brokenxlib: XOpenDisplay gives up\n";
    if (write(STDERR_FILENO, Said, sizeof Said - 1) < 0) {
        // Nothing else to say it with.
    }
    const char *how = std::getenv("DEVINOR_BROKEN_XLIB");
    if (how && std::strcmp(how, "exit") == 0)
        _exit(1);
    std::raise(SIGSEGV);
    return nullptr;
}
