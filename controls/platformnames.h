// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace devinor::controls {

// Whether a Qt platform's name is its X11 one (xcb) or one of its Wayland ones (wayland,
// wayland-egl …). Plain functions of the name, so that code with no toolkit may ask too.
inline bool IsXPlatform(std::string_view platform)
{
    return platform == "xcb";
}

inline bool IsWaylandPlatform(std::string_view platform)
{
    return platform.starts_with("wayland");
}

} // namespace devinor::controls
