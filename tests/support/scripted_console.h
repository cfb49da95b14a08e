#pragma once

#include <deque>
#include <string>

#include "platform/screen/console.h"

namespace test {

// A picture to be read. Rows and columns count from `origin`, as the program under test does.
struct View {
  screen::Picture picture;
  int origin = 0;

  std::string text(int row, int column, int length) const;
  int attribute(int row, int column) const;
  bool contains(std::string_view text) const;
};

// Expects the text to stand at that place, all in that attribute.
#define EXPECT_SHOWS(view, row, column, expected, colour)                    \
  EXPECT_EQ(test::describe(view, row, column, std::string(expected).size()), \
            test::describe(expected, colour))
std::string describe(const View& view, int row, int column, size_t length);
std::string describe(std::string_view text, int attribute);

// Keys from a script, and a record of what was shown. The input ends with the script.
class ScriptedConsole : public screen::Console {
 public:
  explicit ScriptedConsole(int origin = 0) : shown{{}, origin}, waiting{{}, origin} {}

  // Characters stand for themselves; other keys are written like {Enter}, {Alt c} or {Down 3}.
  void type(std::string_view script);

  bool shows_cells() const override { return has_cells; }
  void show(const screen::Picture& picture) override { shown.picture = picture; }
  void clear() override { plain += "<clear>"; }
  void write_plain(std::string_view text) override { plain += text; }
  void ring_bell() override { ++bells; }
  void pause(int) override {}
  bool key_waiting() override;
  std::optional<screen::KeyWord> read_key() override;
  void hand_over() override {}

  bool has_cells = true;
  std::deque<screen::KeyWord> keys;
  View shown;    // last of all
  View waiting;  // during the last wait for a key
  std::string plain;
  int bells = 0;
};

}  // namespace test
