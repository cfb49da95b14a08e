// Measuring the box that either test prints.
#pragma once

#include <optional>

#include "printer_setup/setup.h"

namespace prnsetup {

// Inches.
struct BoxSize {
  double width, height;
};
inline constexpr BoxSize kTestBox = {6.0, 4.0};

// Asks inside the test's instruction box. Nothing when the user declines.
std::optional<BoxSize> EnterMeasurements(Setup& setup);

// With 11 significant digits and no trailing zeros: "0.8", "1.", "0.66666666667". A factor's field
// keeps the first four characters.
std::string RealToText(double value);

}  // namespace prnsetup
