#pragma once

#include "code.h"

#include <string_view>

// The code written as a string of digits, one per peg: "123456".
TCode Code(std::string_view digits);
