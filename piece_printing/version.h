#pragma once

#include "piece_printing/number_rules.h"

namespace plotprep {

inline constexpr double program_version = 2.38;

// With one leading blank, wherever it is shown.
inline std::string version_text() { return number_to_text(program_version, 5, 2); }

}  // namespace plotprep
