// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

namespace devinor::controls {

// What screen readers need of these controls beyond Qt's own bridge; done once per program,
// by the first form:
// - a form reads as a window (AT-SPI's frame) named by its caption, and a spin edit as a spin
//   box whose value, bounds and text they can read and change;
// - a change of a control's accessible description reaches AT-SPI with its text. Qt 6.4's bridge
//   sends an object reference where the text belongs, and screen readers then say nothing
//   (Orca fails on it); here the signal is sent right, on the bridge's own connection, so that
//   the control is the one the reader knows. Elsewhere (no AT-SPI bus, another platform) Qt's
//   bridge carries the change as it would.
void SetUpAccessibility();

} // namespace devinor::controls
