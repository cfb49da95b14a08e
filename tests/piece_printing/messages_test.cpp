/*
 * Runs plotprep on good and bad input and checks the text, position and colour byte of what the
 * console shows, along with the exit code and the files left behind. Each test prepares settings
 * or files, calls run, then reads console.shown, or console.waiting where the run stops for a key.
 * Exit code 1 means an invalid piece; 2 means that a file is not named, found or opened.
 */
#include "tests/piece_printing/plotprep_run.h"

namespace test {
namespace {

using Messages = PlotprepRun;

TEST_F(Messages, StandInTheirPlacesInsideTheBox) {
  // The two blank sizes bring out the fallback notices, and scale 0.5 turns the 18 by 12 piece
  // into 9 by 6.
  configure({{"f_p1_gwidn", ""}, {"f_p1_len", ""}, {"p1_spare2", "0.5"}});
  // This run adds match lines to front.plt, so that the next one has old ones to remove.
  run();
  ASSERT_EQ(run(" \tfront.plt  "), 0);
  const View& view = console.shown;
  EXPECT_SHOWS(view, 5, 1, "\xC9" + std::string(75, '\xCD') + "\xBB", 0x1F);
  EXPECT_SHOWS(view, 6, 0, "             Adding to the Register", 0x1F);
  EXPECT_SHOWS(view, 9, 16, "Preparing plot file. V 2.38 for FRONT.PLT", 0x1F);
  EXPECT_SHOWS(view, 10, 16, "Requested wide paper for narrow printer, using 7.5 inch", 0x1F);
  EXPECT_SHOWS(view, 11, 16, "Need paper length for this printer, using 9.8 inch", 0x1F);
  EXPECT_SHOWS(view, 12, 16, "Drawing size =        9.000,        6.000", 0x1F);
  EXPECT_SHOWS(view, 16, 16, "Removing old match lines from FRONT.PLT", 0x1F);
  EXPECT_SHOWS(view, 20, 1, "\xBA              ", 0x4F);
  EXPECT_SHOWS(view, 20, 16, "Drawing to scale factor requested: 0.500", 0x1F);
  EXPECT_SHOWS(view, 22, 1, "\xC8" + std::string(75, '\xCD') + "\xBC", 0x4F);
  // Cells are indexed as row * 80 + column. The box fills rows 5 to 22 and columns 1 to 77, so a
  // shadow set off by one covers row 23, column 78 but neither row 23, column 1 nor row 5, column
  // 78.
  EXPECT_TRUE(view.picture.drawn[23 * 80 + 78]);  // the shadow
  EXPECT_FALSE(view.picture.drawn[23 * 80 + 1]);
  EXPECT_FALSE(view.picture.drawn[5 * 80 + 78]);
}

TEST_F(Messages, AnUnusablePrinterFallsBackToTheScreenAfterAKey) {
  for (const data::Values& printer : std::vector<data::Values>{{{"f_p1_class", "NO"}},
                                                               {{"f_p1_class", "!"}},
                                                               {{"f_p1_class", " /FL"}},
                                                               {{"f_p1_text", "y"}}}) {
    configure(printer);
    ASSERT_EQ(run(), 0);
    EXPECT_SHOWS(console.waiting, 10, 16, "Invalid printer type or text only printer.", 0x1F);
    EXPECT_SHOWS(console.waiting, 11, 16, "Showing onVGA      screen.", 0x1F);
    EXPECT_SHOWS(console.waiting, 12, 0, "Press any key to continue...", 0x1F);
    EXPECT_THAT(command_line(), HasSubstr("/W111/o1/FV /R508/XT"));
  }
}

TEST_F(Messages, BadInputStopsTheRunBeforeAnythingIsWritten) {
  std::string misspelt = front;
  // Blanks the H, so the keyword has its full length but no longer matches.
  misspelt[misspelt.find("LENGTH") + 5] = ' ';
  const std::map<std::string, std::string> invalid = {
      {"A", misspelt},          {"B", front.substr(61)},    {"C", ""},
      {"D", piece("-1", "10")}, {"E", piece("1000", "10")}, {"F", piece("10", "1e3")}};
  for (const auto& [name, bytes] : invalid) {
    write_file(name, bytes);
    EXPECT_EQ(run(name), 1) << name;
    EXPECT_SHOWS(console.shown, 10, 16, name + " is not a valid Velmora 2 file", 0x4F);
    EXPECT_EQ(read_file(name), bytes);
  }

  // The two vm2tmp names belong to the run's own temporary files, so a piece with such a name is
  // refused even though it exists and is valid.
  for (const char* name : {"locked", "vm2tmpx.plt", "vm2tmpy.plt"}) write_file(name, front);
  make_read_only("locked");
  for (const std::string name :
       {"FRONT.PLT X", "LOCKED", "Q:FRONT.PLT", "VM2TMPX.PLT", ".\\VM2TMPY.PLT"}) {
    EXPECT_EQ(run(name), 2) << name;
    EXPECT_SHOWS(console.shown, 10, 16, "Cannot open " + name, 0x4F);
  }
  EXPECT_EQ(read_file("vm2tmpy.plt"), front);

  EXPECT_EQ(run(" \t "), 2);
  EXPECT_SHOWS(console.shown, 2, 1, "No file name found", 0x4F);
  // The message has 18 characters, so this count proves that no box or other text was drawn.
  EXPECT_EQ(console.shown.picture.drawn.count(), 18u);

  fs::remove("ZAREREVA.DBF");
  EXPECT_EQ(run(), 2);
  EXPECT_SHOWS(console.shown, 10, 16, "Cannot find file ZAREREVA.DBF", 0x4F);
  EXPECT_FALSE(fs::exists("printp.bat"));

  // The piece here has the name of the batch that a run writes; accepting it would overwrite the
  // piece.
  write_file("printp.bat", front);
  configure({});
  EXPECT_EQ(run("printp.bat"), 2);
  EXPECT_EQ(read_file("printp.bat"), front);
}

}  // namespace
}  // namespace test
