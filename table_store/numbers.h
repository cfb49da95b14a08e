// Numbers as the decimal text of table fields and entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace store {

// After leading blanks the whole text must be the number: an optional minus sign and digits, for
// a real with at most one point among them.
std::optional<int32_t> ReadWhole(std::string_view text);
std::optional<double> ReadReal(std::string_view text);

// Right-aligned in at least `width` characters, and rounded half away from zero.
std::string WriteReal(double value, int width, int decimals);

inline std::string LongToStr(int32_t value) { return std::to_string(value); }

}  // namespace store
