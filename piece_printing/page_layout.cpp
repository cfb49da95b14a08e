/*
 * Works out how a drawing is spread over paper, both as numbers and as the fixed-width texts made
 * from them. compute_page_layout passes one PageLayout through helpers that change it in place:
 * paper size first, then orientation, scaling and page counts. Each step reads what the earlier
 * ones left, so another order gives another result.
 */
#include "piece_printing/page_layout.h"

#include <algorithm>
#include <cmath>

#include "piece_printing/number_rules.h"
#include "piece_printing/settings_layout.h"
#include "piece_printing/text_rules.h"

namespace plotprep {
namespace {

constexpr double kLeastScale = 0.01, kLeastPaper = 1.0, kLeastPltLength = 17.5;
constexpr double kSubstituteWidth = 7.5, kSubstituteLength = 9.8;
constexpr double kRoundUp = 0.99;
constexpr int kTextWidth = 12;

std::string correction_option_for(const ActivePrinter& printer) {
  // The two deviations are added, so factors of 1.003 and 1.003 together pass the 0.005 limit
  // although neither does alone. A factor of kLeastCorrection or less yields no option instead of
  // a reciprocal.
  const double deviation = std::fabs(printer.gvert - 1) + std::fabs(printer.ghorz - 1);
  if (real_compare(deviation, 0.005) <= 0 ||
      real_compare(printer.gvert, settings::kLeastCorrection) <= 0 ||
      real_compare(printer.ghorz, settings::kLeastCorrection) <= 0) {
    return {};
  }
  // Reciprocals, horizontal first: ghorz 1 and gvert 1.25 give the factors 1 and 0.8.
  return number_to_text(1 / printer.ghorz, 4, 2) + "," + number_to_text(1 / printer.gvert, 4, 2);
}

void choose_paper(const ActivePrinter& printer, bool single_sheets, PageLayout& layout) {
  layout.paper_width = printer.graphics_width;
  layout.paper_length = printer.len;
  // Both sizes leave here as 1 inch or more, which count_sheets needs for its loop to end.
  if (real_compare(layout.paper_width, kLeastPaper) < 0) {
    layout.paper_width = kSubstituteWidth;
    layout.notices.push_back({2, "Requested wide paper for narrow printer, using 7.5 inch"});
  }
  if (real_compare(layout.paper_length, kLeastPaper) < 0) {
    layout.paper_length = kSubstituteLength;
    layout.notices.push_back({3, single_sheets
                                     ? "Need paper length for this printer, using 9.8 inch"
                                     : "Using paper length 9.8 inches"});
  }
}

// A "/F8" device lays the piece's length across the strips.
void orient(const OutputDevice& device, PageLayout& layout) {
  layout.orientation_option = "/o1";
  if (!device.device_class.starts_with("/F8")) return;
  // Paper and drawing are swapped together. Substitute paper of 7.5 by 9.8 becomes 9.8 wide and
  // 7.5 long, which selects "/o2"; centring counts only when the swapped paper is at least as long
  // as it is wide.
  std::swap(layout.paper_width, layout.paper_length);
  std::swap(layout.drawing_length, layout.drawing_width);
  if (real_compare(layout.paper_length, layout.paper_width) < 0) {
    layout.orientation_option = "/o2";
  } else if (device.centred) {
    layout.orientation_option = "/o4";
  }
}

void scale_drawing(std::string_view plot_name, PageLayout& layout) {
  // The minimum applies before scaling: a PLT drawing 12 inches long at scale 0.5 is taken as 17.5
  // and ends as 8.75.
  if (real_compare(layout.drawing_length, kLeastPltLength) < 0 &&
      text_equal(upper_ascii(text_right(plot_name, 3)), "PLT")) {
    layout.drawing_length = kLeastPltLength;
  }
  layout.drawing_length *= layout.plot_scale;
  layout.drawing_width *= layout.plot_scale;
  // read_header_label checked the unscaled size, but a large scale can still push an accepted
  // piece over the limit.
  if (real_compare(std::max(layout.drawing_length, layout.drawing_width), kAbsurdSize) >= 0) {
    throw RuntimeError(kDrawingTooLarge, "The plot scale makes the drawing 1000 inches or more");
  }
}

void count_pages(bool single_sheets, PageLayout& layout) {
  layout.strips_across = count_sheets(layout.drawing_width, layout.paper_width);
  layout.strips_text = number_to_text(layout.strips_across, kTextWidth, 0);
  layout.paper_width_text = number_to_text(layout.paper_width, kTextWidth, 1);
  if (single_sheets) {
    layout.pages_down = count_sheets(layout.drawing_length, layout.paper_length);
    layout.page_length = layout.paper_length;
    layout.page_length_text = number_to_text(layout.page_length, kTextWidth, 1);
  } else {
    // Subtracting y_offset, which is -0.25, adds the quarter inch before the drawing. With
    // kRoundUp a 20 inch drawing gives 21.24, and the text takes its whole part, 21.
    layout.page_length = layout.drawing_length - y_offset + kRoundUp;
    layout.page_length_text = number_to_text(real_to_long(layout.page_length), kTextWidth, 1);
  }
  // pages_down stays 0 on continuous paper, but the text then says 1.
  layout.pages_text = number_to_text(std::max(layout.pages_down, 1), kTextWidth, 0);
}

}  // namespace

bool PageLayout::is_scaled() const { return real_compare(std::fabs(plot_scale - 1), 0.01) >= 0; }

int count_sheets(double drawing, double paper) {
  // The quotient ignores the overlap, so it is just a first guess. For 22 inches on 7.5 inch
  // paper, 2.93 + 0.99 gives 3 sheets; they cover 22.5, but two overlaps raise the need to 23, so
  // the loop goes on to 4.
  int sheets = std::max(real_to_long(real_div(drawing, paper) + kRoundUp), 1);
  while (real_compare(paper * sheets, drawing + (sheets - 1) * overlap) < 0) ++sheets;
  return sheets;
}

PageLayout compute_page_layout(const ActivePrinter& printer, const OutputDevice& device,
                               const Piece& piece, std::string_view plot_name) {
  const bool single_sheets = text_equal(printer.paper, "S");
  PageLayout layout;
  // A scale under 0.01, zero included, is replaced by 1.
  layout.plot_scale = real_compare(printer.spare2, kLeastScale) < 0 ? 1.0 : printer.spare2;
  layout.correction_option = correction_option_for(printer);
  layout.drawing_length = piece.piece_length;
  layout.drawing_width = piece.piece_width;
  choose_paper(printer, single_sheets, layout);
  orient(device, layout);
  scale_drawing(plot_name, layout);
  count_pages(single_sheets, layout);
  return layout;
}

}  // namespace plotprep
