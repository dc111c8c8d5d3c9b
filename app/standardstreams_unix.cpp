// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/standardstreams.h"

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace devinor::app {

void MakeStandardStreamsSafe()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0)
            continue;
        // The lowest free descriptor is this one: it becomes the null device.
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened > STDERR_FILENO)
            close(opened);
    }
    // A handler that does nothing, rather than ignoring the signal: the programs the libraries
    // start (a bus daemon, a helper) get the usual behaviour back when they are executed.
    struct sigaction action
    {
    };
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
    // Likewise a write past the file-size limit (standard error on a file that grew too big)
    // fails (EFBIG) instead of ending the program.
    sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace devinor::app
