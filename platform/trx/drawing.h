#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/trx/geometry.h"

namespace trx {

inline constexpr int kSolidLine = -1, kDotsOnly = 0, kLastLineType = 6;

using TextSink = std::function<void(std::string_view)>;

// Ink on endless paper, as PDF content in plotter units. It uses the font /F1, and leaves the
// width and the ends of lines to the page.
class Drawing {
 public:
  explicit Drawing(TextSink sink) : sink_(std::move(sink)) {}

  // kSolidLine, kDotsOnly (at the ends of each stroke), or a dash pattern from 1 to 6.
  void set_line_type(int type);
  void line(Point from, Point to);
  // Anticlockwise from `from` around `centre`.
  void arc(Point centre, Point from, double radians);
  // Code page 437 text on one line. `advance` leads from one character to the next, and `height`
  // from the foot of a capital to its top.
  void text(Point origin, Point advance, Point height, std::string_view characters);

  // What follows is not the design program's part any more.
  void end_design() { design_ended_ = true; }

  const Bounds& bounds() const { return bounds_; }
  // Around the lines and arcs of the design program's part. Nothing if it has none, or no end.
  std::optional<Bounds> design_bounds() const { return design_ended_ ? design_ : std::nullopt; }
  // Hands the last of the content to the sink.
  void finish();

 private:
  void include_in_design(Point point);
  void include_arc_in_design(Point centre, Point radius, double radians);
  void start_at(Point point);
  void put(Point point, char operation);
  void end_path();

  TextSink sink_;
  std::string content_;  // not handed on yet
  Bounds bounds_;
  std::optional<Bounds> design_;
  bool design_ended_ = false;
  std::optional<Point> path_end_;
  int path_length_ = 0;
  int line_type_ = kSolidLine;
};

// Each with at most six decimals, and a blank after it.
std::string pdf_numbers(std::initializer_list<double> values);

}  // namespace trx
