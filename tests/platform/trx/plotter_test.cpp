/*
 * Checks the translation of HP-GL plotter instructions into PDF-style drawing operators. A helper
 * feeds the instructions in through a callback, collects the output as one line of text and keeps
 * the names of the instructions that were passed over. The tests compare that text for moves,
 * arcs, circles and labels, and expect a refusal where the input is damaged.
 */
#include "platform/trx/plotter.h"

#include "platform/trx/refusal.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

struct Plot {
  std::string ink;
  std::set<std::string> skipped;
};

// One byte at a time, so that every instruction is split between pieces.
Plot plot(std::string_view hpgl) {
  Plot result;
  trx::Drawing drawing([&](std::string_view content) { result.ink += content; });
  size_t at = 0;
  // The position runs on past the end, and the limit keeps substr from throwing there; from then
  // on each piece is empty, which marks the end of the input.
  result.skipped =
      trx::plot_hpgl([&] { return hpgl.substr(std::min(at++, hpgl.size()), 1); }, drawing);
  // Finishing comes before the text is read, and line breaks become blanks so that an expected
  // result fits on one line.
  drawing.finish();
  std::ranges::replace(result.ink, '\n', ' ');
  return result;
}

std::string ink_of(std::string_view hpgl) {
  EXPECT_THAT(plot(hpgl).skipped, IsEmpty()) << hpgl;
  return plot(hpgl).ink;
}

TEST(Plotter, DrawsWhatTheInstructionsSay) {
  // A sign can start a new number, so 3.5-4 is the point 3.5, -4. Pen 0 leaves no ink. The
  // relative arc runs from 1,1 around 1,10 by half a turn and so ends at 1,19.
  const struct {
    const char *hpgl, *ink;
  } cases[] = {
      {"PU 5080  7620;PD1,2 3.5-4SP1\x03\x04\r\n", "5080 7620 m 1 2 l 3.5 -4 l S "},
      {"pu10,10;pr;pd5,0,0,5;PA0,0;", "10 10 m 15 10 l 15 15 l 0 0 l S "},
      {"SP0;PD9,9;CI5;LBx\x03PU1,1;SP3;PD2,2;", "1 1 m 2 2 l S "},
      {"PR9,9\x04PU1,1;PD2,2;", "1 1 m 2 2 l S "},
      {"PR;LT2;PU5,5;IN;PD7,7;", "[160 160] 0 d [] 0 d 0 0 m 7 7 l S "},
      {"PU100,100;XT;YT;", "100 50 m 100 150 l 50 100 m 150 100 l S "},
      {"PU100,0;AA0,0,90;PD1,1;PU;AR0,9,-180;PD2,2", "0 100 m 1 1 l 1 19 m 2 2 l S "},
  };
  for (const auto& c : cases) EXPECT_EQ(ink_of(c.hpgl), c.ink) << c.hpgl;
}

TEST(Plotter, ACircleLeavesPositionAndPenAsTheyWere) {
  // The circle starts at 100 + 50 = 150. The relative move after it counts from the centre, giving
  // 101, and the pen is still up until PD.
  EXPECT_THAT(ink_of("PU100,100;CI50;PR1,1;PD1,1"),
              testing::AllOf(StartsWith("150 100 m "), HasSubstr(" 50 100 c "),
                             EndsWith("150 100 c 101 101 m 102 102 l S ")));
  EXPECT_THAT(ink_of("PD100,100;CI50;PA7,7"), EndsWith("c 100 100 m 7 7 l S "));
}

TEST(Plotter, ALabelMovesThePenOnByItsLength) {
  // A centimetre is 400 units and a character 1 cm wide advances by 1.5 times that: three
  // characters give 3 * 600 = 1800, upwards because of DI0,2. The semicolon belongs to the label,
  // which ends at \x03 after a plain DT.
  EXPECT_THAT(ink_of("SI1,2;DI0,2;DT;LBa;(\x03PD0,0"),
              HasSubstr("0 1000 -1423.487544 0 0 0 Tm (a;\\() Tj ET 0 1800 m 0 0 l"));
  // The line feed goes down by twice the character height, 2 * 400 = 800, and the return goes back
  // to the label's start.
  EXPECT_THAT(ink_of("SI1,1;DT#;LBab\r\nc#PD0,0"), HasSubstr("0 -800 Tm (c) Tj ET 600 -800 m"));
}

TEST(Plotter, SkipsAndNamesUnknownInstructions) {
  const Plot result = plot("VS10;CO\"PD9,9\";vs1PD1,1;#");
  EXPECT_THAT(result.skipped, ElementsAre("??", "CO", "VS"));
  EXPECT_EQ(result.ink, "0 0 m 1 1 l S ");
}

TEST(Plotter, RefusesWhatCannotBeDrawnAsMeant) {
  for (const char* hpgl : {"PU*****  7620;", "PD1,99999999999;", "PD5;", "PD-,3;", "CI;",
                           "LBno end", "SI9999999,1;LBx\x03"}) {
    EXPECT_THROW(plot(hpgl), trx::Refusal) << hpgl;
  }
}

}  // namespace
}  // namespace test
