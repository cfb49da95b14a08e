#pragma once

#include "platform/screen/console.h"
#include "platform/screen/key_decoder.h"
#include "platform/screen/painter.h"
#include "platform/screen/terminal_modes.h"

namespace screen {

// The process's standard input and output. However the process ends, the terminal gets its modes,
// colours and cursor back. Once a write has failed, the input counts as ended. After a resize, the
// wait for a key paints the picture again.
class Terminal final : public Console {
 public:
  // Cells are shown only on a terminal of 80 columns and at least so many rows.
  explicit Terminal(int rows_needed);
  ~Terminal() override;

  // Whether cells are shown and the keys come from a terminal too.
  bool is_interactive() const;

  bool shows_cells() const override { return shows_cells_; }
  void show(const Picture& picture) override;
  void clear() override;
  void write_plain(std::string_view text) override;
  void ring_bell() override;
  void pause(int milliseconds) override;
  bool key_waiting() override;
  std::optional<KeyWord> read_key() override;
  void hand_over() override;

 private:
  void send(std::string_view bytes);
  void stop_painting(const std::string& last_bytes);
  void await_input();
  std::optional<char> read_byte(KeyDecoder::Wait wait);

  TerminalModes modes_;
  Painter painter_;
  KeyDecoder decoder_;
  bool shows_cells_;
  bool output_lost_ = false;
};

}  // namespace screen
