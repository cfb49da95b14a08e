/*
 * Runs the installed plotprep as a user would: into a pipe, on a full disk, many at a time and in
 * a terminal. The tests judge it by its output and exit code, by the piece it extends and by the
 * entries it adds to the registry. Each test has a fresh installation in a folder of its own.
 */
#include "tests/end_to_end/installed.h"

namespace test {
namespace {

TEST_F(Installed, InstallingAgainKeepsTheUsersData) {
  EXPECT_THAT(names_in("."),
              ElementsAre("ZAREREVA.DBF", "bodice.plt", "plotprep", "prnsetup", "prtlist.dbf",
                          "registry.dbf", "runbatch", "trx", "ttest1pg.pls", "ttest4pg.pls"));
  // The data file must also be recognised under a name in small letters, or a second one would
  // appear beside it.
  fs::rename("ZAREREVA.DBF", "zarereva.dbf");
  write_file("registry.dbf", "mine");
  write_file("trx", "stale");
  // CMake's install compares file times, so trx gets one some eleven years back, which cannot pass
  // for that of the built file.
  fs::last_write_time("trx", fs::file_time_type::clock::now() - std::chrono::hours(100'000));
  install();
  EXPECT_FALSE(fs::exists("ZAREREVA.DBF"));
  EXPECT_EQ(read_file("registry.dbf"), "mine");
  EXPECT_NE(read_file("trx"), "stale");
}

TEST_F(Installed, PlotprepWritesPlainLinesIntoAPipe) {
  fs::copy("bodice.plt", "front.plt");
  write_file("ZAREREVA.DBF", settings_with({{"f_p1_class", "NO"}}));
  EXPECT_EQ(output_of("./plotprep front.plt"),
            "Preparing plot file. V 2.38 for FRONT.PLT\n"
            "Invalid printer type or text only printer.\n"
            "Showing onVGA      screen.\n"
            "Press any key to continue...\n"
            "Drawing size =       19.000,       11.500\n"
            "             Adding to the Register\n");
  // Runs once more with its standard output closed. It must still finish the batch file and add
  // the second of the two entries counted below.
  output_of("./plotprep front.plt >&-");
  EXPECT_THAT(read_file("printp.bat"), EndsWith("ECHO ON\r\n"));
  const std::string entries = output_of("dbfdump registry.dbf");
  EXPECT_EQ(count_of("FRONT.PLT", entries), 2);
  EXPECT_THAT(entries, testing::ContainsRegex("../../..@..:..:.. Front bodice +Sample size"));
}

TEST_F(Installed, PlotprepKeepsThePieceWhenTheDiskFills) {
  const std::string design = piece("99", "40");
  write_file("front.plt", design);
  // The limit holds just for the shell that is started here, not for the test itself.
  const Result result = shell("ulimit -f 2; ./plotprep front.plt");
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_THAT(result.output, HasSubstr("Cannot write FRONT.PLT: File too large. Runtime: Error #"));
  EXPECT_EQ(read_file("front.plt"), design);
}

// In each of 20 rounds 3 pieces are prepared from 2 folders, and none of the 120 runs waits for
// another to end.
TEST_F(Installed, PlotprepRunsThatStartTogetherTakeTurns) {
  const std::vector<std::string> pieces = {"a.plt", "b.plt", "other/c.plt"};
  // The name goes into the drawing, so that a piece overwritten with another's contents is
  // noticed.
  const auto design_of = [](const std::string& name) { return piece("18", "12", name); };
  for (const std::string& name : pieces) write_file(name, design_of(name));
  // Different pieces, one piece from two folders, and each folder's piece from the other.
  write_file("together", R"(
    cp plotprep ZAREREVA.DBF registry.dbf other
    for round in $(seq 20); do
      for piece in a.plt b.plt other/c.plt; do
        ./plotprep $piece >/dev/null || echo failed &
        (cd other && ./plotprep ../$piece >/dev/null || echo failed) &
      done
    done
    wait)");
  // A failed run would print a word, and a deadlock would make timeout fail, which throws.
  EXPECT_EQ(output_of("timeout 120 sh together"), "");
  for (const std::string& name : pieces) {
    const std::string bytes = read_file(name);
    EXPECT_TRUE(bytes.starts_with(design_of(name)) && bytes.ends_with("SI;")) << name;
    // However often a piece was prepared, it ends in a single appendix: a new one replaces the
    // old.
    EXPECT_EQ(count_of("This box", bytes), 1) << name;
  }
  for (const std::string table : {"registry.dbf", "other/registry.dbf"}) {
    const std::string entries = output_of("dbfdump " + table);
    // One entry for each round; fewer would mean that one run overwrote another's.
    for (const char* name : {"A.PLT", "B.PLT", "C.PLT"}) EXPECT_EQ(count_of(name, entries), 20);
  }
}

TEST_F(Installed, PlotprepDrawsOverTheCallersScreen) {
  fs::copy("bodice.plt", "front.plt");
  Tmux tmux;
  tmux.type_line("./plotprep front.plt; echo ended $?");
  // The typed line shows "ended $?", so this text cannot match before the command is over.
  const std::string screen = tmux.await("ended 0\nready:");
  EXPECT_THAT(screen, testing::ContainsRegex("║ +Preparing plot file. V 2.38 for FRONT.PLT +║"));
  EXPECT_THAT(screen, HasSubstr("═╝\n\nended 0"));
  // Bright white on blue, right before the corner of the frame.
  EXPECT_THAT(tmux.capture(), HasSubstr("\033[97m\033[44m╔"));
}

}  // namespace
}  // namespace test
