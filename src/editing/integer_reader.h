#pragma once
#include <cstdint>
#include <string_view>

namespace editing {

// Reads a typed whole number: leading white space is skipped, one optional "+"
// or "-" is taken, then decimal digits up to the first other character. No
// digits give 0; a number beyond the 32-bit range stops at the nearest bound.
int32_t ReadInteger(std::string_view text);

}  // namespace editing
