#pragma once

#include <optional>
#include <string_view>

#include "platform/screen/keys.h"
#include "platform/screen/picture.h"

namespace screen {

// The device behind a Screen: the user's terminal, or a test's script.
class Console {
 public:
  virtual ~Console() = default;

  // False where the output takes plain lines only, as a pipe does.
  virtual bool shows_cells() const = 0;
  virtual void show(const Picture& picture) = 0;
  virtual void clear() = 0;
  // Writes running text below the picture. The caller has made it printable.
  virtual void write_plain(std::string_view text) = 0;
  virtual void ring_bell() = 0;
  virtual void pause(int milliseconds) = 0;
  // Sleeps until there is input or its end, and leaves it unread. False when woken for nothing.
  virtual bool key_waiting() = 0;
  // Nothing at the end of input.
  virtual std::optional<KeyWord> read_key() = 0;
  // Leaves the device to a child program, until the next show().
  virtual void hand_over() = 0;
};

}  // namespace screen
