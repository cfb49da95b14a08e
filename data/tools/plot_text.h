#pragma once

#include <string>
#include <string_view>

namespace data {

// A plot file from readable text: the lines are joined, <ETX> and <EOT> become their bytes, and
// <AT n> adds blanks up to offset n. Faults in the text throw std::runtime_error.
std::string plot_from_text(std::string_view text);

}  // namespace data
