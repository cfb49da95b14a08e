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

}  // namespace

void append_pdf_number(std::string& out, double value, int decimals) {
  constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000};
  const int64_t one = kPowersOfTen[decimals];
  const auto scaled = static_cast<int64_t>(std::fabs(value) * static_cast<double>(one) + 0.5);
  char text[32];
  char* end = text;
  if (value < 0 && scaled > 0) *end++ = '-';
  end = std::to_chars(end, end + 20, scaled / one).ptr;
  int64_t fraction = scaled % one;
  if (fraction > 0) *end++ = '.';
  for (int64_t place = one / 10; fraction > 0; fraction %= place, place /= 10) {
    *end++ = static_cast<char>('0' + fraction / place);
  }
  *end++ = ' ';
  out.append(text, end);
}

void Drawing::set_line_type(int type) {
  if (type == line_type_) return;
  end_path();
  line_type_ = type;
  content_.append("[").append(kDashes[std::max(type, 0)]).append("] 0 d\n");
}

void Drawing::line(Point from, Point to) {
  start_at(line_type_ == kDotsOnly ? to : from);
  put(to, "l\n");
  path_end_ = to;
}

Point Drawing::arc(Point centre, Point from, double radians) {
  // A Bezier curve follows an eighth of a circle to within 5 parts in a million.
  const int curves = static_cast<int>(std::ceil(std::fabs(radians) / (std::numbers::pi / 4)));
  Point radius = from - centre;
  for (int i = 0; i < curves; ++i) {
    const double step = radians / curves, handle = 4 * std::tan(step / 4) / 3;
    const Point next = radius * std::cos(step) + radius.turned() * std::sin(step);
    if (line_type_ == kDotsOnly) {
      line(centre + radius, centre + next);
    } else {
      start_at(centre + radius);
      put(centre + radius + radius.turned() * handle, "");
      put(centre + next - next.turned() * handle, "");
      put(centre + next, "c\n");
      path_end_ = centre + next;
    }
    radius = next;
  }
  return centre + radius;
}

void Drawing::text(Point origin, Point advance, Point height, std::string_view characters) {
  if (characters.empty()) return;
  end_path();
  content_ += "BT /F1 1 Tf ";
  for (const Point axis : {advance * (1 / kCourierAdvance), height * (1 / kCourierCapHeight)}) {
    append_pdf_number(content_, axis.x, 3);
    append_pdf_number(content_, axis.y, 3);
  }
  put(origin, "Tm ");
  append_pdf_string(content_, characters);
  content_ += " Tj ET\n";
  for (const Point end : {origin, origin + advance * static_cast<double>(characters.size())}) {
    bounds_.include(end + height * 1.5);  // with accents and descenders
    bounds_.include(end - height * 0.5);
  }
}

std::string Drawing::finish() {
  end_path();
  return std::move(content_);
}

void Drawing::start_at(Point point) {
  if (++path_length_ > kLongestPath) end_path();
  if (path_end_ != point) put(point, "m ");
}

void Drawing::put(Point point, std::string_view operation) {
  bounds_.include(point);
  append_pdf_number(content_, point.x, 1);
  append_pdf_number(content_, point.y, 1);
  content_ += operation;
}

void Drawing::end_path() {
  if (path_end_) content_ += "S\n";
  path_end_.reset();
  path_length_ = 0;
}

}  // namespace trx
