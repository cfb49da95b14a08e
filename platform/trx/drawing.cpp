#include "platform/trx/drawing.h"

#include <charconv>
#include <cstdint>
#include <numbers>

#include "platform/dos/code_page.h"

namespace trx {
namespace {

// By line type; dashes and gaps in plotter units. A dash of no length is a dot.
constexpr std::string_view kDashes[kLastLineType + 1] = {
    "", "0 80", "160 160", "224 96", "256 40 0 40", "224 40 32 40", "160 40 32 40 32 40"};

// Viewers slow down badly on one huge path.
constexpr int kLongestPath = 1000;
constexpr size_t kPieceSize = 32 * 1024;

constexpr double kCourierAdvance = 0.6, kCourierCapHeight = 0.562;  // of the font size

// The font has Latin-1, which holds most of the code page's letters.
void append_pdf_string(std::string& out, std::string_view characters) {
  out += '(';
  for (const char byte : characters) {
    if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
    const char16_t character = dos::glyph(byte);
    out += character <= 0xFF ? static_cast<char>(character) : '?';
  }
  out += ')';
}

constexpr int kLongestNumber = 32;

// Writes a number and a blank, in steps of 1 / kSteps, and returns their end. This is most of the
// driver's work, and a constant divisor makes it much quicker.
template <uint64_t kSteps>
char* write_number(char* out, double value) {
  const auto steps = static_cast<uint64_t>(static_cast<int64_t>(std::fabs(value) * kSteps + 0.5));
  if (value < 0 && steps > 0) *out++ = '-';
  out = std::to_chars(out, out + 20, steps / kSteps).ptr;
  uint64_t fraction = steps % kSteps;
  if (fraction > 0) *out++ = '.';
  for (; fraction > 0; fraction = fraction * 10 % kSteps) {
    *out++ = static_cast<char>('0' + fraction * 10 / kSteps);
  }
  *out++ = ' ';
  return out;
}

}  // namespace

std::string pdf_numbers(std::initializer_list<double> values) {
  std::string text;
  char number[kLongestNumber];
  for (const double value : values) text.append(number, write_number<1'000'000>(number, value));
  return text;
}

void Drawing::set_line_type(int type) {
  if (type == line_type_) return;
  end_path();
  line_type_ = type;
  content_.append("[").append(kDashes[std::max(type, 0)]).append("] 0 d\n");
}

void Drawing::line(Point from, Point to) {
  include_in_design(from);
  include_in_design(to);
  start_at(line_type_ == kDotsOnly ? to : from);
  put(to, 'l');
  path_end_ = to;
}

void Drawing::arc(Point centre, Point from, double radians) {
  // A Bezier curve follows an eighth of a circle to within 5 parts in a million.
  const int curves = static_cast<int>(std::ceil(std::fabs(radians) / (std::numbers::pi / 4)));
  Point radius = from - centre;
  include_arc_in_design(centre, radius, radians);
  for (int i = 0; i < curves; ++i) {
    const double step = radians / curves, handle = 4 * std::tan(step / 4) / 3;
    const Point next = radius.turned_by(step);
    if (line_type_ == kDotsOnly) {
      line(centre + radius, centre + next);
    } else {
      start_at(centre + radius);
      put(centre + radius + radius.turned() * handle, ' ');
      put(centre + next - next.turned() * handle, ' ');
      put(centre + next, 'c');
      path_end_ = centre + next;
    }
    radius = next;
  }
}

void Drawing::text(Point origin, Point advance, Point height, std::string_view characters) {
  if (characters.empty()) return;
  end_path();
  const Point along = advance * (1 / kCourierAdvance), up = height * (1 / kCourierCapHeight);
  content_ +=
      "BT /F1 1 Tf " + pdf_numbers({along.x, along.y, up.x, up.y, origin.x, origin.y}) + "Tm ";
  append_pdf_string(content_, characters);
  content_ += " Tj ET\n";
  for (const Point end : {origin, origin + advance * static_cast<double>(characters.size())}) {
    bounds_.include(end + height * 1.5);  // with accents and descenders
    bounds_.include(end - height * 0.5);
  }
}

void Drawing::finish() {
  end_path();
  sink_(content_);
  content_.clear();
}

void Drawing::include_in_design(Point point) {
  if (design_ended_) return;
  if (!design_) design_ = {point, point};
  design_->include(point);
}

// An arc reaches furthest at its ends and where it points along an axis.
void Drawing::include_arc_in_design(Point centre, Point radius, double radians) {
  constexpr double kQuarterTurn = std::numbers::pi / 2;
  include_in_design(centre + radius);
  include_in_design(centre + radius.turned_by(radians));
  const double start = std::atan2(radius.y, radius.x), end = start + radians;
  for (double quarter = std::ceil(std::min(start, end) / kQuarterTurn);
       quarter * kQuarterTurn < std::max(start, end); ++quarter) {
    include_in_design(centre + radius.turned_by(quarter * kQuarterTurn - start));
  }
}

void Drawing::start_at(Point point) {
  if (++path_length_ > kLongestPath) end_path();
  if (path_end_ != point) put(point, 'm');
}

// `operation` is the PDF's letter, or a blank while more points follow.
void Drawing::put(Point point, char operation) {
  bounds_.include(point);
  char text[2 * kLongestNumber];
  char* end = write_number<10>(write_number<10>(text, point.x), point.y);
  *end++ = operation;
  *end++ = '\n';
  content_.append(text, end - text);
}

void Drawing::end_path() {
  if (path_end_) content_ += "S\n";
  path_end_.reset();
  path_length_ = 0;
  if (content_.size() < kPieceSize) return;
  sink_(content_);
  content_.clear();
}

}  // namespace trx
