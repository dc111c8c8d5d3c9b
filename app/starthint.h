// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The line the program adds after Qt's own words when Qt gives up at its start: "devinor:"
// first, what the environment asked of Qt, what to do last. It says only what is certain (the
// variables as found, the platform Qt started); the cause is Qt's to say, and Qt has said it.
// Plain values and pure functions, no toolkit.

namespace devinor::app {

// A value as the player may be shown it: its first line, at most LongestValue bytes where no
// character is cut in two ("…" marks the cut), with the control characters (C0, DEL, C1) and
// every byte that is not part of well-formed UTF-8 written as \xNN.
std::string Printable(std::string_view value);
inline constexpr std::size_t LongestValue = 200;

// The variables that choose Qt's platform and its display, as the program found them before Qt
// started; unset is nullopt.
struct StartEnvironment
{
    std::optional<std::string> platform = {}, display = {}, waylandDisplay = {};
};

// The hint, without its line end. `started` is the platform Qt started, which has no screen;
// empty when Qt could start none.
std::string StartHint(const StartEnvironment &environment, std::string_view started = {});

} // namespace devinor::app
