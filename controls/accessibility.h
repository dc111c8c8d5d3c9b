// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::controls {

// What screen readers need of these controls beyond Qt's own bridge, done once per program by
// the first form: a form reads as a window (AT-SPI's frame) named by its caption.
void SetUpAccessibility();

} // namespace devinor::controls
