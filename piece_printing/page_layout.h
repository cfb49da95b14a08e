// How a piece is spread over sheets. All lengths are in inches.
#pragma once

#include "piece_printing/output_device.h"
#include "piece_printing/plot_file.h"

namespace plotprep {

// Neighbouring sheets share this much, and the first sheet begins half of it before the drawing.
inline constexpr double overlap = 0.5;
inline constexpr double x_offset = -overlap / 2, y_offset = -overlap / 2;

struct PageLayout {
  double plot_scale = 1;
  std::string correction_option;  // empty for none
  std::string orientation_option;
  double paper_width = 0, paper_length = 0;      // one sheet's printable part
  double drawing_length = 0, drawing_width = 0;  // multiplied by plot_scale
  int strips_across = 1;
  int pages_down = 0;      // 0 on continuous paper
  double page_length = 0;  // of a sheet, or of a whole strip of continuous paper
  std::string strips_text, pages_text, paper_width_text, page_length_text;
  std::vector<Notice> notices;  // of substitutes for unusable paper sizes

  // Whether the driver is told to scale; a scale within 0.01 of 1 is not worth it.
  bool is_scaled() const;
};

// A drawing of an absurd size is a fatal run-time error.
PageLayout compute_page_layout(const ActivePrinter& printer, const OutputDevice& device,
                               const Piece& piece, std::string_view plot_name);

// Sheets needed to cover `drawing` inches. At least one. `paper` is 1 or more.
int count_sheets(double drawing, double paper);

}  // namespace plotprep
