/*
 * Checks how a print command line becomes a job and how a job gets its sheet size. The parser
 * either returns the job or throws a refusal, and the refusal tests compare only a telling part of
 * the message. Most lines are put together from a shared start and end, so that the options under
 * test are the part that differs. The tiling test fills in a job directly and does not go through
 * the parser.
 */
#include "platform/trx/job.h"

#include "platform/trx/refusal.h"
#include "platform/trx/tiling.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

const std::string kStart = "1/PA.PLT/M1/W311/o1", kEnd = "/XT/D1/AO -0.25, -0.25";

// Gives the word "accepted" when nothing is thrown, so that success and refusal can be matched in
// the same way.
std::string refusal_of(const std::string& line) {
  try {
    trx::parse_command_line(line);
    return "accepted";
  } catch (const trx::Refusal& refusal) {
    return refusal.what();
  }
}

TEST(TrxCommandLine, ReadsItsOptionsAndPassesOverPrinterCodes) {
  // The two blanks inside the plot name must survive. Of the two AO options the later one counts,
  // and its first number is the distance down, -0.50.
  const trx::Job job = trx::parse_command_line(
      "5/PD:MY  COAT.PLT/M0.500/W1111/o1/FL 0.92,1.05/L7.5,10.0,,0,0/R508/B2,3,0.500/XTP/C1"
      "/M9/L1,1/AO1,1/PX/J27 64/K12/DCOM2/AO -0.50, -0.25 %");
  EXPECT_EQ(job.plot_name, "D:MY  COAT.PLT");
  EXPECT_EQ(job.port, "COM2");
  EXPECT_THAT((std::vector<double>{job.scale, job.printed_inch.across, job.printed_inch.down,
                                   job.window->across, job.window->down, 1. * job.strips,
                                   1. * job.pages, job.overlap, job.first_corner.down}),
              ElementsAre(0.5, 0.92, 1.05, 7.5, 10, 2, 3, 0.5, -0.5));
  EXPECT_EQ(trx::parse_command_line(kStart + "/FL /L7.5,9.8,-3.8,-4.9/XT/A").port, "LPT1");
  // The shared end already names port 1, and the later /D2 overrides it.
  EXPECT_EQ(trx::parse_command_line(kStart + "/FL /L7.5,9.8" + kEnd + " /D2").port, "LPT2");
  EXPECT_FALSE(trx::parse_command_line(kStart + "/FV " + kEnd).window);
}

TEST(TrxCommandLine, RefusesWhatItWouldPrintWrongly) {
  // In the last row "TRX " and the line make 4 + 19 + 25 + 80 = 128 characters, the length at
  // which a line may have lost its end. An overlap of 8 is refused because it exceeds the page
  // width of 7.5.
  const struct {
    std::string options, reason;
  } cases[] = {
      {"/F8 508 /L10.5,8.0,,0,0/B4,3,0.500" + kEnd, "/F8"},
      {"/FZ /B1,1,0.5/XT/DA.pcx/A", "Picture"},
      {"/FS /L3,3/B1,1,0.5/XT/DA.eps/A", "EPS"},
      {"/M*****/FL /L7.5,10" + kEnd, "scale"},
      {"/FL /L7.5,300.0,-3.8,*****/XT/A", "too large"},
      {"/FL /L7.5,nan" + kEnd, "page length"},
      {"/FL 0.00,1.00/L7.5,10" + kEnd, "correction"},
      {"/FL /L7.5,10/B0,1,0.5" + kEnd, "number of sheets"},
      {"/FL /L7.5,10/B9999,9999,0.5" + kEnd, "too many"},
      {"/FL /L7.5,10/B2,2,8" + kEnd, "overlap"},
      {"/FL /L7.5,10/XT/DFILE/A", "no port"},
      {"/FL " + kEnd, "page size"},
      {"/FL /L7.5,10.0,,0,0/XT/A " + std::string(80, '1'), "cut off"},
  };
  for (const auto& c : cases) EXPECT_THAT(refusal_of(kStart + c.options), HasSubstr(c.reason));
}

TEST(TrxCommandLine, NoticesEveryCutAt128Characters) {
  const std::string options = "/M1/W311/o1/FL /L7.5,10.0,,0,0/R508/B2,2,0.500" + kEnd;
  // The name and the options share 128 - 7 = 121 characters, so each line has the full length once
  // "TRX " is put before it. A longer kept part of the options means a shorter name.
  const size_t room = 128 - std::string("TRX 1/P").size();
  for (size_t kept = 0; kept <= options.size(); ++kept) {
    const std::string line = "1/P" + std::string(room - kept, 'N') + options.substr(0, kept);
    // Full length alone is no reason to refuse: with all its options kept, the line is accepted.
    EXPECT_THAT(refusal_of(line), HasSubstr(kept < options.size() ? "cut off" : "accepted"))
        << line;
  }
}

TEST(Tiling, ChoosesTheSheetAndGrowsItOnlyWhenNeeded) {
  // Each sheet leaves at least half an inch beyond the window: 10.5 + 0.5 fits a length of 11, but
  // 10.6 + 0.5 does not and takes 14. The choice is made before the correction and the sheet then
  // grows if it must: 7.5 by 10 takes 8.5 by 11, and with a printed inch of 0.8 down it needs 10 /
  // 0.8 + 0.5 = 13. A correction above 1 does not shrink the sheet.
  const struct {
    trx::Extent window, printed_inch, sheet;
  } cases[] = {
      {{8, 10.5}, {1, 1}, {8.5, 11}},           {{7.3, 10.7}, {1, 1}, {8.268, 11.693}},
      {{8, 10.6}, {1, 1}, {8.5, 14}},           {{10, 15.7}, {1, 1}, {11, 17}},
      {{10.7, 15.3}, {1, 1}, {11.693, 16.535}}, {{13, 41}, {1, 1}, {13.5, 41.5}},
      {{7.5, 10}, {0.96, 0.96}, {8.5, 11}},     {{7.5, 10}, {1, 0.8}, {8.5, 13}},
      {{8, 10.6}, {1.1, 1.1}, {8.5, 14}},
  };
  for (const auto& c : cases) {
    trx::Job job;
    job.window = c.window;
    job.printed_inch = c.printed_inch;
    const trx::Extent sheet = trx::tile_drawing(job, {}).sheet;
    EXPECT_NEAR(sheet.across, c.sheet.across, 0.001) << c.window.down;
    EXPECT_NEAR(sheet.down, c.sheet.down, 0.001) << c.window.down;
  }
}

}  // namespace
}  // namespace test
