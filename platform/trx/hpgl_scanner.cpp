#include "platform/trx/hpgl_scanner.h"

#include "platform/dos/text.h"
#include "platform/trx/refusal.h"

namespace trx {
namespace {

constexpr double kAbsurdNumber = 1e7;  // plotter units: a quarter of a kilometre

constexpr char kEot = '\x04';

bool is_separator(char c) { return c == ' ' || c == ',' || (dos::is_control(c) && c != kEot); }

}  // namespace

std::string HpglScanner::next_instruction() {
  while (at_ < text_.size() && (text_[at_] == ';' || is_separator(text_[at_]))) ++at_;
  if (at_ == text_.size()) return {};
  if (peek() == '*') refuse("asterisks in place of a number");
  const char first = text_[at_++];
  if (first == kEot) return "PA";
  if (!dos::is_letter(first) || !dos::is_letter(peek())) return "??";
  return {dos::upper(first), dos::upper(text_[at_++])};
}

std::optional<double> HpglScanner::next_number() {
  while (is_separator(peek())) ++at_;
  const char first = peek();
  if (first == '*') refuse("asterisks in place of a number");
  if (first == '-' || first == '+') {
    ++at_;
  } else if (!dos::is_digit(first) && first != '.') {
    return std::nullopt;
  }
  double value = 0;
  bool has_digits = false;
  for (; dos::is_digit(peek()); has_digits = true) value = value * 10 + (text_[at_++] - '0');
  if (peek() == '.') {
    ++at_;
    for (double place = 0.1; dos::is_digit(peek()); place *= 0.1, has_digits = true) {
      value += place * (text_[at_++] - '0');
    }
  }
  if (!has_digits) refuse("a number without digits");
  if (value >= kAbsurdNumber) refuse("an absurd number");
  return first == '-' ? -value : value;
}

char HpglScanner::next_character() { return at_ < text_.size() ? text_[at_++] : ';'; }

std::string_view HpglScanner::next_label(char terminator) {
  const size_t end = text_.find(terminator, at_);
  if (end == text_.npos) refuse("a label without an end");
  const std::string_view label = text_.substr(at_, end - at_);
  at_ = end + 1;
  return label;
}

void HpglScanner::skip_parameters() {
  for (bool quoted = false; at_ < text_.size(); ++at_) {
    if (peek() == '"') quoted = !quoted;
    if (!quoted && (peek() == ';' || peek() == kEot || dos::is_letter(peek()))) return;
  }
}

void HpglScanner::refuse(std::string_view fault) const {
  throw Refusal("The plot file has " + std::string(fault) + " at byte " + std::to_string(at_) +
                ".");
}

}  // namespace trx
