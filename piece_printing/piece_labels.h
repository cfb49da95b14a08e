// The second half of the appendix. `drawing_length` is in inches before the driver's scaling.
#pragma once

#include "piece_printing/active_printer.h"
#include "piece_printing/appendix.h"
#include "piece_printing/plot_file.h"

namespace plotprep {

// When and where the piece is being printed.
struct PrintStamp {
  std::string print_date, print_time, directory;
};

// The piece's name in large letters, and the small labels that record how it was printed.
void write_piece_labels(Appendix& appendix, const Piece& piece, const ActivePrinter& printer,
                        const PrintStamp& stamp, double drawing_length, double plot_scale);

// The 11 by 5 inch box, and the end mark by which a later run knows the appendix.
void write_calibration_box(Appendix& appendix, double drawing_length, double plot_scale);

}  // namespace plotprep
