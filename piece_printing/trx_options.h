// What the plot driver is told; docs/print-batch.md lists the options.
#pragma once

#include "piece_printing/page_layout.h"

namespace plotprep {

// Each text as it stands in the batch, but for blanks around it. An option not given is empty.
struct TrxOptions {
  std::string plot_option;
  std::string scale_option, window_option, orientation_option, device_option, correction_option;
  std::string layout_option, resolution_option, paging_option, pause_option, colour_option;
  std::string extras_option, port_option, offset_option;
};

std::string choose_resolution(double piece_length);

TrxOptions build_trx_options(const std::string& plot_name, const Piece& piece,
                             const ActivePrinter& printer, const OutputDevice& device,
                             const PageLayout& layout);

// Cut to 128 characters. Only the low word of the tick count is used. A line that is too long to
// join, or that would hold a line break, is a fatal run-time error.
std::string trx_command_line(uint32_t tick_count, const TrxOptions& options);

}  // namespace plotprep
