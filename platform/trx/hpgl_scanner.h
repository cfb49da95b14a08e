#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trx {

// Splits HP-GL text into instructions and their parameters.
class HpglScanner {
 public:
  explicit HpglScanner(std::string_view text) : text_(text) {}

  // The next two letters in upper case, or "??" for bytes that are no instruction. Empty at the
  // end. Control codes between instructions are passed over, but an EOT reads as PA: the appendix
  // after it takes absolute coordinates for granted.
  std::string next_instruction();
  // Nothing once the instruction has ended. Throws Refusal for asterisks or an absurd number.
  std::optional<double> next_number();
  // The very next byte; ";" at the end.
  char next_character();
  // Throws Refusal when the terminator never comes.
  std::string_view next_label(char terminator);
  void skip_parameters();

  // Throws a Refusal that says where in the file the fault lies.
  [[noreturn]] void refuse(std::string_view fault) const;

 private:
  char peek() const { return at_ < text_.size() ? text_[at_] : ';'; }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace trx
