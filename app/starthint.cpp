// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/starthint.h"

#include "rules/texts.h"

#include <algorithm>
#include <cstdio>

namespace devinor::app {

namespace {

// Decodes the UTF-8 character at the start of `bytes`: its length, or 0 where the bytes are not
// well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
std::size_t CharacterLength(std::string_view bytes, char32_t &character)
{
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        character = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, lowest = 0x80, character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, lowest = 0x800, character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, lowest = 0x10000, character = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        character = (character << 6) | (byte(i) & 0x3F);
    }
    if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return 0;
    return length;
}

bool IsControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

} // namespace

std::string Printable(std::string_view value)
{
    value = value.substr(0, value.find('\n'));
    while (!value.empty() && (value.back() == '\r' || value.back() == '\0'))
        value.remove_suffix(1);
    std::string printable;
    while (!value.empty()) {
        char32_t character = 0;
        const std::size_t length = CharacterLength(value, character);
        std::string piece;
        if (length == 0 || IsControl(character)) {
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(value[i]));
                piece += escaped;
            }
        } else {
            piece = value.substr(0, length);
        }
        if (printable.size() + piece.size() > LongestValue)
            return printable + "…";
        printable += piece;
        value.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return printable;
}

std::string StartHint(const StartEnvironment &environment, std::string_view started)
{
    namespace texts = rules::texts::start;
    const auto named = [](std::string_view variable, const std::optional<std::string> &value) {
        const std::string name(variable);
        if (!value)
            return name + std::string(texts::Unset);
        if (value->empty())
            return name + std::string(texts::Empty);
        return name + "=" + Printable(*value);
    };
    std::string cause(texts::NoPlatform);
    if (!started.empty()) {
        cause = texts::NoScreen;
        cause.replace(cause.find("%1"), 2, Printable(started));
    }
    return std::string(texts::Program) + cause + " (" + named("QT_QPA_PLATFORM", environment.platform) + ", "
           + named("DISPLAY", environment.display) + ", "
           + named("WAYLAND_DISPLAY", environment.waylandDisplay) + ") ; " + std::string(texts::WhatToDo);
}

} // namespace devinor::app
