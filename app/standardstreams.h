// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::app {

// Makes the standard streams safe to write, before anything else opens a file: descriptors 0 to
// 2 that are closed at start are opened on the null device, so that no connection the program
// opens later (the display's) takes their place and receives what is meant for them; and a
// write to a standard stream that is a closed pipe (EPIPE) or a file past the file-size limit
// (EFBIG) fails instead of ending the program. Nothing to do on Windows, whose programs with
// windows have no such streams.
void MakeStandardStreamsSafe();

} // namespace devinor::app
