#pragma once

#include "piece_printing/appendix.h"
#include "piece_printing/page_layout.h"

namespace plotprep {

// Every appendix begins with this.
inline constexpr std::string_view vertical_setup_text = "SP4;LT4;DI1,0;SI.170,.225;DT\x03";

// The sheets as they lie on the drawing before the driver scales it, in inches.
struct SheetGrid {
  explicit SheetGrid(const PageLayout& layout);

  double paper_width, paper_length, drawing_length, drawing_width;
  double x_offset, y_offset, match_overlap;
  int strips_across, pages_down;
};

// The lines that show where sheets join, with their circles, labels and page numbers.
void write_match_lines(Appendix& appendix, const SheetGrid& grid, const Piece& piece);

}  // namespace plotprep
