// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace devinor::platform {

// Whether a Qt platform's name is one of its Wayland ones (wayland, wayland-egl …). A plain
// function of the name, so that code with no toolkit may ask too.
inline bool IsWaylandPlatform(std::string_view platform)
{
    return platform.starts_with("wayland");
}

} // namespace devinor::platform
