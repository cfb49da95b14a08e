#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/screen/keys.h"

namespace screen {

// Turns the bytes that xterm, tmux and the Linux console send into key words.
class KeyDecoder {
 public:
  enum class Wait { kForever, kBriefly };
  // Gives the next byte; nothing at the end of input, or when a brief wait ran out.
  using ByteSource = std::function<std::optional<char>(Wait)>;

  explicit KeyDecoder(ByteSource source) : source_(std::move(source)) {}

  // The next key, or nothing at the end of input. Sequences that are no key are passed over.
  std::optional<KeyWord> read_key();
  // Whether a byte of the next key has been taken from the source already.
  bool holds_input() const { return held_.has_value(); }

 private:
  std::optional<char> next_byte(Wait wait);
  std::optional<KeyWord> after_escape();
  std::optional<KeyWord> sequence(char introducer);
  std::optional<KeyWord> multibyte_character(char lead);

  ByteSource source_;
  std::optional<char> held_;
};

}  // namespace screen
