/*
 * Reads HP-GL text byte by byte across piece boundaries, for a caller that takes an instruction
 * and then its numbers, label or characters, or skips them. Looking at a byte may fetch the next
 * piece, so a number or mnemonic can be split between two.
 */
#include "platform/trx/hpgl_scanner.h"

#include "platform/dos/text.h"
#include "platform/trx/refusal.h"

namespace trx {
namespace {

constexpr int kAbsurdNumber = 10'000'000;  // plotter units: a quarter of a kilometre

}  // namespace

bool HpglScanner::fetch() {
  const std::string_view piece = source_();
  at_ = piece.data();
  // With fetched_ counting whole pieces, offset subtracts the unread rest: 150 bytes fetched and
  // 40 unread make 110.
  end_ = at_ + piece.size();
  fetched_ += piece.size();
  return !piece.empty();
}

std::optional<Mnemonic> HpglScanner::next_instruction() {
  while (!at_end() && (*at_ == ';' || is_separator(*at_))) ++at_;
  if (at_end()) return std::nullopt;
  const char first = *at_++;
  if (first == kEot) return offset() == 1 ? next_instruction() : Mnemonic{kEot, kEot};
  // The first byte is used up even here, so scanning always advances; the second stays and may
  // begin an instruction.
  if (!dos::is_letter(first) || !dos::is_letter(peek())) return Mnemonic{'?', '?'};
  return Mnemonic{dos::upper(first), dos::upper(*at_++)};
}

double HpglScanner::next_number() {
  if (!has_number()) refuse("an instruction that lacks a number");
  const char first = *at_;
  if (first == '*') refuse("asterisks in place of a number");
  if (first == '-' || first == '+') ++at_;
  bool has_digits = false;
  int whole = 0;
  for (; dos::is_digit(peek()); has_digits = true) {
    whole = whole * 10 + (*at_++ - '0');
    // Checked after each digit, so whole stays below 100 million and cannot overflow an int.
    if (whole >= kAbsurdNumber) refuse("an absurd number");
  }
  double value = whole;
  if (peek() == '.') {
    ++at_;
    for (double place = 0.1; dos::is_digit(peek()); place *= 0.1, has_digits = true) {
      value += place * (*at_++ - '0');
    }
  }
  // Accepts ".5" and "5." but not a lone sign or point.
  if (!has_digits) refuse("a number without digits");
  return first == '-' ? -value : value;
}

std::string HpglScanner::next_label(char terminator) {
  std::string label;
  while (!at_end()) {
    const char character = *at_++;
    if (character == terminator) return label;
    label += character;
  }
  refuse("a label without an end");
}

void HpglScanner::skip_parameters() {
  for (bool quoted = false; !at_end(); ++at_) {
    if (*at_ == '"') quoted = !quoted;
    // The stopping byte is left unread, so next_instruction still sees an EOT or the first letter
    // of a mnemonic. Letters and semicolons inside quotes do not stop the skip.
    if (!quoted && (*at_ == ';' || *at_ == kEot || dos::is_letter(*at_))) return;
  }
}

void HpglScanner::refuse(std::string_view fault) const {
  throw Refusal("The plot file has " + std::string(fault) + " at byte " + std::to_string(offset()) +
                ".");
}

}  // namespace trx
