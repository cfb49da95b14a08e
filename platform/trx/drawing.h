#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/trx/geometry.h"

namespace trx {

inline constexpr int kSolidLine = -1, kDotsOnly = 0, kLastLineType = 6;

// Ink on endless paper, as PDF content in plotter units. It uses the font /F1, and leaves the
// width and the ends of lines to the page.
class Drawing {
 public:
  // kSolidLine, kDotsOnly (at the ends of each stroke), or a dash pattern from 1 to 6.
  void set_line_type(int type);
  void line(Point from, Point to);
  // Anticlockwise from `from` around `centre`. Returns where it ends.
  Point arc(Point centre, Point from, double radians);
  // Code page 437 text on one line. `advance` leads from one character to the next, and `height`
  // from the foot of a capital to its top.
  void text(Point origin, Point advance, Point height, std::string_view characters);

  const Bounds& bounds() const { return bounds_; }
  // Hands the content over.
  std::string finish();

 private:
  void start_at(Point point);
  void put(Point point, std::string_view operation);
  void end_path();

  std::string content_;
  Bounds bounds_;
  std::optional<Point> path_end_;
  int path_length_ = 0;
  int line_type_ = kSolidLine;
};

// Appends a number and a blank, with at most `decimals` (0 to 6) decimals.
void append_pdf_number(std::string& out, double value, int decimals);

}  // namespace trx
