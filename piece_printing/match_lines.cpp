/*
 * Writes the HP-GL that marks where the sheets of a drawing meet. SheetGrid converts the page
 * layout to sizes before scaling, and write_match_lines uses it to write first the lines between
 * strips, then those between pages. Each line is drawn in segments, one to a sheet, that begin
 * with a circle and a label. Each group must follow its own setup text, which sets the direction
 * of its labels.
 */
#include "piece_printing/match_lines.h"

#include "piece_printing/number_rules.h"
#include "piece_printing/text_rules.h"

namespace plotprep {
namespace {

constexpr std::string_view horizontal_setup_text = "SP4;LT4;DI0,1;SI.170,.225;DT\x03";

std::string coordinate_text(double units) { return trimmed_number(units, 10, 2); }
std::string position_text(double inches) { return trimmed_number(inches, 6, 2); }

std::string point_text(double first, double second) {
  return coordinate_text(first) + "," + coordinate_text(second);
}

// Where the segment on the sheet with that index ends, in plotter units.
struct SegmentEnd {
  double units;
  bool at_edge;
};

// With a reach of 10 inches, a drawing of 25 and 3 sheets, the segments end at 10160, 20320 and
// 25400 units, the last one cut at the edge. A single sheet runs to the edge at once.
SegmentEnd segment_end(int index, int sheets, double reach, double drawing, double units_per_inch) {
  const double edge = drawing * units_per_inch;
  const double end = sheets > 1 ? (index + 1) * reach * units_per_inch : edge;
  const auto order = real_compare(end, edge);
  return {order > 0 ? edge : end, order >= 0};
}

void write_strip_boundary(Appendix& appendix, const SheetGrid& grid, const Piece& piece,
                          int boundary) {
  // Neighbouring strips share the overlap, so at a width of 36 and an overlap of 1, boundary 2
  // lies at 70 inches.
  const double x = boundary * (grid.paper_width - grid.match_overlap);
  const double across = x * units_per_inch_y;
  const std::string label = "CI508;LB  " + cut_to(piece.bare_name, 8) + "-Vert @ " +
                            position_text(x - grid.x_offset) + " in. " +
                            trim_both(piece.piece_description) + ETX + ";";
  for (int page = 0; page <= grid.pages_down; ++page) {
    const double start = page * (grid.paper_length - grid.match_overlap) * units_per_inch_x;
    const SegmentEnd end = segment_end(page, grid.pages_down, grid.paper_length - grid.y_offset,
                                       grid.drawing_length, units_per_inch_x);
    appendix.plot_write("PU" + point_text(start, across) + ";" + label);
    appendix.plot_write("PD;PA" + point_text(end.units, across) + ";");
    // The line is complete at the drawing's edge, so later pages get no circle or label. With one
    // page down this happens on the first turn.
    if (end.at_edge) break;
  }
}

void write_page_row(Appendix& appendix, const SheetGrid& grid, const Piece& piece, int row) {
  const double y = row * (grid.paper_length - grid.match_overlap);
  const double along = y * units_per_inch_x;
  // The character size is set again here because the page number before the label is written in
  // larger characters.
  const std::string label = "SI.170,.225;LB " + cut_to(piece.bare_name, 8) + "-Horz @ " +
                            position_text(y - grid.x_offset) + " in." + ETX + ";";
  for (int strip = 0; strip < grid.strips_across; ++strip) {
    const double start = strip * (grid.paper_width - grid.match_overlap) * units_per_inch_y;
    const SegmentEnd end = segment_end(strip, grid.strips_across, grid.paper_width - grid.x_offset,
                                       grid.drawing_width, units_per_inch_y);
    // Row 2, strip 3 gives 23. Two places hold at most 99; a larger number comes out as "**".
    const std::string page_number = number_to_text(10 * row + strip, 2, 0);
    appendix.plot_write("PU" + point_text(along, start) + ";");
    // PR makes the moves around the page number relative. The bare PA returns to absolute
    // coordinates.
    appendix.plot_write("CI508;SI.510,.675;PR145,-250;LB" + page_number + ETX + ";PR-145,0;PA;" +
                        label);
    appendix.plot_write("PD;PA" + point_text(along, end.units) + ";");
    if (end.at_edge) break;
  }
}

}  // namespace

SheetGrid::SheetGrid(const PageLayout& layout)
    : strips_across(layout.strips_across), pages_down(layout.pages_down) {
  // Dividing by the scale makes up for the scaling to come: at 0.5, a sheet 36 inches wide covers
  // 72 inches of the drawing.
  const double scale = layout.is_scaled() ? layout.plot_scale : 1;
  paper_width = layout.paper_width / scale;
  paper_length = layout.paper_length / scale;
  drawing_length = layout.drawing_length / scale;
  drawing_width = layout.drawing_width / scale;
  // Without the qualifier these names would mean the members, which are not yet set.
  x_offset = plotprep::x_offset / scale;
  y_offset = plotprep::y_offset / scale;
  match_overlap = overlap / scale;
}

void write_match_lines(Appendix& appendix, const SheetGrid& grid, const Piece& piece) {
  appendix.plot_write(vertical_setup_text);
  // The loops start at 1, so the corner at the origin gets its circle and ticks here. A drawing on
  // one sheet gets the two setup texts and nothing else.
  if (grid.strips_across > 1) appendix.plot_write("PU0.0,0.0;PD;CI508;XT;YT;");
  for (int boundary = 1; boundary < grid.strips_across; ++boundary) {
    write_strip_boundary(appendix, grid, piece, boundary);
  }
  appendix.plot_write(horizontal_setup_text);
  if (grid.pages_down > 1) appendix.plot_write("PU0.0,0.0;PD;XT;YT;CI508;");
  for (int row = 1; row < grid.pages_down; ++row) write_page_row(appendix, grid, piece, row);
}

}  // namespace plotprep
