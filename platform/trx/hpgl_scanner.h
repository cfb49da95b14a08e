#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trx {

// Gives the text piece by piece, each valid until the next call; an empty piece is the end.
using TextSource = std::function<std::string_view()>;

using Mnemonic = std::array<char, 2>;

// Stands for the EOT that ends the design program's part.
inline constexpr std::string_view kEndOfDesign = "\x04\x04";

// Splits HP-GL text into instructions and their parameters.
class HpglScanner {
 public:
  explicit HpglScanner(TextSource source) : source_(std::move(source)) {}

  // The next two letters in upper case, or "??" for bytes that are no instruction. Nothing at the
  // end. Control codes between instructions are passed over, but an EOT reads as kEndOfDesign
  // unless it is the very first byte.
  std::optional<Mnemonic> next_instruction();
  // Whether the instruction has another number.
  bool has_number() {
    while (is_separator(peek())) ++at_;
    const char c = peek();
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == '*';
  }
  // Throws Refusal when there is none, for asterisks and for an absurd number.
  double next_number();
  // The very next byte; ";" at the end.
  char next_character() { return at_end() ? ';' : *at_++; }
  // Throws Refusal when the terminator never comes.
  std::string next_label(char terminator);
  void skip_parameters();

  // Throws a Refusal that says where in the file the fault lies.
  [[noreturn]] void refuse(std::string_view fault) const;

 private:
  static constexpr char kEot = '\x04';

  static bool is_separator(char c) {
    return c == ',' || (static_cast<unsigned char>(c) <= ' ' && c != kEot);
  }
  size_t offset() const { return fetched_ - (end_ - at_); }
  bool at_end() { return at_ == end_ && !fetch(); }
  char peek() { return at_end() ? ';' : *at_; }
  bool fetch();

  TextSource source_;
  const char *at_ = nullptr, *end_ = nullptr;
  size_t fetched_ = 0;
};

}  // namespace trx
