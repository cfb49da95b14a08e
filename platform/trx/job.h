#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/trx/geometry.h"

namespace trx {

// What a command line asks for; docs/print-batch.md lists the options.
struct Job {
  std::string plot_name;
  std::string port = "LPT1";
  double scale = 1;
  Extent printed_inch = {1, 1};  // how large this printer prints an inch
  std::optional<Extent> window;  // none for a preview of the whole drawing
  int strips = 1, pages = 1;
  double overlap = 0;
  Extent first_corner = {-0.25, -0.25};  // of the first window, on the scaled drawing
};

// Throws Refusal for a line that is cut off or absurd, and for a device that trx does not drive.
Job parse_command_line(std::string_view tail);

}  // namespace trx
