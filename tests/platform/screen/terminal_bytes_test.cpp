/*
 * Checks both directions of terminal traffic: bytes from the keyboard turned into key codes, and
 * screen cells turned into escape sequences. The decoder pulls its bytes through a callback, which
 * here also plays the pauses between keys. For output, text goes from the screen through the
 * scripted console to the painter, which remembers what it has sent and returns only the
 * difference. A new painter therefore stands for a terminal whose content is no longer known.
 */
#include "platform/dos/code_page.h"
#include "platform/screen/key_decoder.h"
#include "platform/screen/painter.h"
#include "platform/screen/screen.h"
#include "tests/support/scripted_console.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

// "|" stands for a pause that is too long for one key.
std::vector<int> decode(std::string_view bytes) {
  using Wait = screen::KeyDecoder::Wait;
  // A pause mark is removed only when the decoder is willing to wait forever. During a shorter
  // wait it stays and no byte is given, so the decoder has to finish the key it has begun.
  screen::KeyDecoder decoder([&](Wait wait) -> std::optional<char> {
    if (bytes.starts_with('|') && wait == Wait::kForever) bytes.remove_prefix(1);
    if (bytes.empty() || bytes.starts_with('|')) return std::nullopt;
    // The exchange moves the view on by one byte and hands back the old view, whose front is the
    // byte wanted.
    return std::exchange(bytes, bytes.substr(1)).front();
  });
  std::vector<int> keys;
  while (const auto key = decoder.read_key()) keys.push_back(*key);
  return keys;
}

TEST(KeyDecoder, KnowsTheSequencesOfCommonTerminals) {
  // A code has the scan code in its high byte and the character in its low byte: c is 0x2E63, and
  // Alt with c is 0x2E00. An escape followed by a pause is the Esc key, 0x011B, and the c after it
  // is an ordinary letter. Unknown sequences and characters without a code page equivalent vanish
  // without a key.
  const struct {
    std::string_view bytes;
    std::vector<int> keys;
  } cases[] = {
      {"cCpTg\r\x7F\x03\x19",
       {0x2E63, 0x2E43, 0x1970, 0x1454, 0x2267, 0x1C0D, 0x0E08, 0x2E03, 0x1519}},
      {"\033[A\033OB\033[1;5C\033[D", {0x4800, 0x5000, 0x4D00, 0x4B00}},
      {"\033[H\033[1~\033OF\033[4~", {0x4700, 0x4700, 0x4F00, 0x4F00}},
      {"\033[3~\033[5~\033[6~", {0x5300, 0x4900, 0x5100}},
      {"\033OP\033[[A\033[15~", {0x3B00, 0x3B00, 0x3F00}},
      {"\033c\033G\0331", {0x2E00, 0x2200, 0x0200}},
      {"\033|c\033\033\033[A\033", {0x011B, 0x2E63, 0x011B, 0x011B, 0x4800, 0x011B}},
      {"\033[99999999999~\033[?1;2cx", {0x2D78}},
      {"é€\xC3x", {0x0082, 0x2D78}},
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << dos::printable(c.bytes);
}

struct Painting : testing::Test {
  // The flush has to come first, since the painter reads the picture that the console was last
  // shown.
  std::string sent() {
    screen.flush();
    return painter.update(console.shown.picture);
  }

  ScriptedConsole console;
  // Declared after the console because it is built from it, and members are constructed in the
  // order of declaration.
  screen::Screen screen{console};
  screen::Painter painter;
};

TEST_F(Painting, SendsOnlyTheCellsThatChanged) {
  screen.write(8, 27, " Printer 1 ", 0x70);
  // Cells count from 0 and the terminal from 1, so (8, 27) becomes 9;28. Only the first update
  // opens with \0337.
  EXPECT_EQ(sent(), "\0337\033[9;28H\033[0;30;47m Printer 1 \033[1;1H");
  screen.write(8, 27, " Printer 1 ", 0x70);
  EXPECT_EQ(sent(), "");
  screen.colour(8, 36, 1, 0x3E);
  // Attribute 0x3E is background 3, cyan, which the terminal calls 46, and foreground 14, yellow,
  // which it calls 93.
  EXPECT_EQ(sent(), "\033[9;37H\033[0;93;46m1\033[1;1H");
}

TEST_F(Painting, AfterAResizeSendsAllThatWasDrawnAndErasesOnlyBelowAWholePicture) {
  screen.write(8, 27, " Printer 1 ", 0x70);
  sent();
  EXPECT_EQ(painter.repaint(), "\033[9;28H\033[0;30;47m Printer 1 \033[1;1H");
  screen.fill({0, 0, 24, 79}, {});
  sent();
  // Once all 25 by 80 cells are drawn, repainting clears from the last row down. The partial
  // picture above was sent without any erasing.
  EXPECT_THAT(painter.repaint(), StartsWith("\033[25;1H\033[0m\033[J"));
}

TEST_F(Painting, AfterAChildProgramSendsExactlyWhatIsDrawnAnew) {
  screen.write(0, 0, "old", 0x07);
  screen.write(1, 0, "same", 0x07);
  sent();
  // After this the old cells no longer count as drawn, so a new painter sends nothing for them.
  // Writing "same" again makes it count once more, although the text has not changed.
  screen.hand_over();
  painter = screen::Painter();
  EXPECT_EQ(sent(), "");
  screen.write(1, 0, "same", 0x07);
  EXPECT_THAT(sent(), testing::AllOf(HasSubstr("same"), Not(HasSubstr("old"))));
}

TEST_F(Painting, ShowsControlCodesAsGlyphsAndDropsWhatIsOutside) {
  screen.write(24, 75, "\033[2J\xC9 and more", 0x07);
  screen.write(-1, 0, "above", 0x07);
  // Column 75 leaves five cells, just enough for the escape glyph, [2J and the corner; the rest is
  // cut.
  EXPECT_THAT(sent(), EndsWith("m←[2J╔\033[1;1H"));
  // The bytes C2 9B are the UTF-8 form of a control code, so they appear as two code page glyphs
  // and do not reach the terminal as a control.
  EXPECT_EQ(dos::printable("é \033[2J \xC2\x9B"), "é ←[2J ┬¢");
}

}  // namespace
}  // namespace test
