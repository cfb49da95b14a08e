/*
 * Checks the arithmetic that spreads a drawing over sheets of paper. The first test calls
 * count_sheets alone; the second fills a printer and a piece, passes them through
 * check_printer_usable and compute_page_layout, and folds the result into one line of text for
 * comparison.
 */
#include "piece_printing/page_layout.h"

#include <gtest/gtest.h>

#include <sstream>

#include "piece_printing/text_rules.h"

namespace plotprep {
namespace {

TEST(PageLayout, CountsSheets) {
  // The first sheet covers its full size and each further one 0.5 less. On paper of 8, two sheets
  // reach 15.5, so 15.6 takes a third; an empty drawing still takes one.
  const struct {
    double drawing, paper;
    int sheets;
  } cases[] = {{8, 8, 1},     {15.5, 8, 2}, {15.6, 8, 3}, {41, 10.5, 5},
               {0.065, 8, 1}, {0, 8, 1},    {30, 3, 12},  {999, 1, 1997}};
  for (const auto& c : cases) EXPECT_EQ(count_sheets(c.drawing, c.paper), c.sheets) << c.drawing;
}

TEST(PageLayout, SpreadsThePieceOverThePaper) {
  // A layout reads option, length x width, paper width x page length, strips and pages, then the
  // start of each notice. With /F8 the piece is turned, so 40x8 becomes 17.5x40, its short side
  // raised to 17.5. That minimum also applies to the name PIECEPLT, but not to A.PLS. Scale 0.009
  // is ignored, while 0.01 is used.
  const struct {
    const char *device_class, *paper;
    double width, len, scale, piece_length, piece_width;
    const char *name, *layout;
  } cases[] = {
      {"/FE", "S", 8, 10.5, 1, 40, 8, "A.PLT", "/o1 40x8 on 8.0x10.5: 1,4"},
      {"/FE", "C", 13.2, 0, 1, 40, 8, "A.PLT", "/o1 40x8 on 13.2x41.0: 1,1 Using"},
      {"/FE", "S", 8, 10.5, 0.5, 40, 8, "A.PLT", "/o1 20x4 on 8.0x10.5: 1,2"},
      {"!/F8", "S", 10, 14, 1, 40, 8, "A.PLT", "/o2 17.5x40 on 14.0x10.0: 3,2"},
      {"/F8", "S", 13, 11, 1, 40, 8, "A.PLT", "/o1 17.5x40 on 11.0x13.0: 4,2"},
      {"!/F8", "S", 13, 11, 1, 40, 8, "A.PLT", "/o4 17.5x40 on 11.0x13.0: 4,2"},
      {"/F8", "C", 8, 0, 1, 40, 8, "A.PLT", "/o2 17.5x40 on 9.8x18.0: 5,1 Using"},
      {"/FE", "S", 0, 0, 0.009, 40, 8, "A.PLT", "/o1 40x8 on 7.5x9.8: 2,5 Reque Need "},
      {"/FE", "S", 8, 10.5, 1, 10, 6.5, "PIECEPLT", "/o1 17.5x6.5 on 8.0x10.5: 1,2"},
      {"/FE", "S", 8, 10.5, 1, 10, 6.5, "A.PLS", "/o1 10x6.5 on 8.0x10.5: 1,1"},
      {"/FE", "S", 8, 10.5, 0.01, 10, 6.5, "A.PLS", "/o1 0.1x0.065 on 8.0x10.5: 1,1"},
  };
  for (const auto& c : cases) {
    ActivePrinter printer;
    // Values are matched by position, so both ties must list the fields in the same order.
    std::tie(printer.device_class, printer.paper, printer.graphics_width, printer.len,
             printer.spare2) = std::tie(c.device_class, c.paper, c.width, c.len, c.scale);
    Piece piece;
    std::tie(piece.piece_length, piece.piece_width) = std::tie(c.piece_length, c.piece_width);
    const PageLayout l = compute_page_layout(
        printer, check_printer_usable(printer, dos::DisplayAdapter::kVga), piece, c.name);
    std::ostringstream text;
    text << l.orientation_option << ' ' << l.drawing_length << 'x' << l.drawing_width << " on "
         << trim_both(l.paper_width_text) << 'x' << trim_both(l.page_length_text) << ": "
         << trim_both(l.strips_text) << ',' << trim_both(l.pages_text);
    // Five characters tell the notices apart; "Need " keeps its blank, hence the trailing blank in
    // one expected layout.
    for (const Notice& notice : l.notices) text << ' ' << notice.text.substr(0, 5);
    EXPECT_EQ(text.str(), c.layout);
  }
}

}  // namespace
}  // namespace plotprep
