/*
 * Checks the printed test pages and the correction factors computed from the user's measurements.
 * The text test sends a box to the port, while the graphics test runs plotprep and then a batch,
 * first for one page and then for four. Both ask for the width and height of the printed box,
 * which should measure 6 by 4 inches, and store the ratio of intended to measured size. Child
 * programs are replaced by a recording machine whose exit codes a test can set.
 */
#include "printer_setup/measurements.h"
#include "tests/printer_setup/prnsetup_run.h"

namespace test {
namespace {

using PrinterTests = PrnsetupRun;

// The first y agrees to measure and the last one confirms the two numbers.
std::string measure(const std::string& width, const std::string& height) {
  return "y" + width + "{Enter}" + height + "{Enter}y";
}

TEST(RealToText, KeepsElevenDigits) {
  // Eleven significant digits make 4/6 end in a rounded 7. Whole numbers keep their point, so a
  // factor of one is stored as "1.".
  const std::pair<double, const char*> cases[] = {
      {0.8, "0.8"},   {1, "1."},  {4.0 / 6, "0.66666666667"},  {4.0 / 3, "1.3333333333"},
      {-1.5, "-1.5"}, {0, "0.0"}, {1e15, "1000000000000000."}, {2.5e-12, "2.5000000000E-12"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(prnsetup::RealToText(value), text);
}

TEST_F(PrinterTests, RefuseAPrinterThatTheyCannotTest) {
  for (const std::string key : {"t", "g"}) {
    configure({{"f_p1_ptype", "VD"}});
    run("{Enter}" + key);
    EXPECT_SHOWS(view, 13, 37, "\"Printer\" is set to screen or file", 0x0F);
    configure({{"f_p_prim", "2"}, {"f_p2_port", "COM1"}});
    run("{Enter}" + key);
    EXPECT_SHOWS(view, 8, 35, "Printer Error", 0x4F);
    EXPECT_TRUE(view.contains("Check the printer or run \"Setup\" to select one"));
  }
  configure({{"f_p1_class", "NO"}, {"f_p1_mode", "T"}});
  run("{Enter}g");
  EXPECT_SHOWS(view, 8, 31, "Printer in text mode", 0x4F);

  // Esc at the first question of either test must neither print nor start a program.
  configure({});
  EXPECT_EQ(run("{Enter}t{Esc}g{Esc 3}"), 195);
  EXPECT_FALSE(fs::exists("spool"));
  EXPECT_THAT(machine.commands, IsEmpty());
}

TEST_F(PrinterTests, TheTextTestPrintsItsBoxAndStoresTheFactors) {
  run("{Enter}t " + measure("4.5", "4") + "{Esc 2}");
  // The width gives 6 / 4.5 = 1.33 and the height 4 / 4 = 1.
  EXPECT_EQ(stored("f_p1_thorz") + " " + stored("f_p1_tvert"), "1.33 1.");
  // At 10 characters and 6 lines to the inch the box spans 60 / 10 = 6 inches across and 24 / 6 =
  // 4 down, which takes 61 characters and 25 lines, as the border is counted at both ends.
  std::string box = std::string(61, '.') + "\r\n";
  for (int line = 0; line < 23; ++line) box += "." + std::string(59, ' ') + ".\r\n";
  box += std::string(61, '.') + "\r\n\f";
  EXPECT_EQ(read_file("spool/lpt1-0001.txt"), box);

  // A port can also be a file name, which receives the same bytes without a numbered spool file.
  // Answering n leaves the factors unset.
  configure({{"f_p1_port", "OUT"}});
  run("{Enter}t n{Esc 2}");
  EXPECT_EQ(read_file("OUT"), box);
  EXPECT_EQ(stored("f_p1_thorz"), "");
}

TEST_F(PrinterTests, APortThatFailsLeadsBackToTheMenu) {
  setenv("VM2_LPT1", "/dev/full", 1);
  // The first port opens but cannot be written, the second is not set up, and the third has no
  // name.
  for (const char* port : {"LPT1", "LPT2", ""}) {
    configure({{"f_p1_port", port}});
    run("{Enter}t ");
    EXPECT_SHOWS(view, 8, 35, "Printer Error", 0x4F);
    run("{Enter}t {Up}");
    EXPECT_TRUE(view.contains("Choose Printer") && !view.contains("TEXT MODE")) << port;
  }
}

TEST_F(PrinterTests, MeasurementsAreCheckedAndOfferedAgain) {
  // The 9 lies above 8.00 and has to be entered again. The final n rejects both numbers, and the
  // width comes back with 6.25 still in it.
  run("{Enter}t y{Esc}9{Enter}6.25{Enter}4{Enter}n");
  EXPECT_EQ(console.bells, 2);
  EXPECT_SHOWS(view, 17, 40, "6.25", 0x0F);
  EXPECT_SHOWS(view, 17, 44, " Enter 4.50-8.00", 0x70);
  EXPECT_SHOWS(view, 18, 44, std::string(16, ' '), 0x70);
  EXPECT_SHOWS(view, 19, 28, "Is above correct? (Y/N)", 0x70);
  EXPECT_SHOWS(view, 2, 7, "Equivalents", 0x1F);
  EXPECT_SHOWS(view, 17, 7, "15/16 = 0.94", 0x1F);
}

TEST_F(PrinterTests, MeasurementsEndAtTheAdvertisedBounds) {
  // The numbers just outside the bounds and the empty entry ring once each, five in all, while
  // 8.00 and 6.00 themselves are accepted.
  run("{Enter}g " + measure("4.49{Enter}8.01{Enter}8.00", "{Enter}2.49{Enter}6.01{Enter}6.00"));
  EXPECT_EQ(console.bells, 5);
  // The factor's text is cut to four characters and not rounded: 4 / 6 is 0.66666666667 and is
  // stored as 0.66.
  EXPECT_EQ(stored("f_p1_ghorz") + " " + stored("f_p1_gvert"), "0.75 0.66");
  run("{Enter}t " + measure("4.50", "2.50") + "{Esc 2}");
  EXPECT_EQ(stored("f_p1_thorz") + " " + stored("f_p1_tvert"), "1.33 1.6");
}

TEST_F(PrinterTests, TheGraphicsTestsRunPlotprepAndThenTheBatch) {
  configure({{"fdatadriv", "D"}});
  setenv("COMSPEC", "shell", 1);
  std::vector<int> backgrounds;
  // Called in place of each child program, so it can note the colours on the screen at the moment
  // that program starts. Exit codes 4 from plotprep and 1 from the batch do not stop the test.
  machine.exit_code_of = [&](const std::string& command) {
    backgrounds.push_back(console.shown.attribute(5, 20));
    return command.starts_with("plotprep") ? 4 : 1;
  };
  run("{Enter}g " + measure("6", "4") + " ");
  EXPECT_THAT(machine.commands, ElementsAre("plotprep.exe| D:ttest1pg.pls", "shell|/C printP.bat",
                                            "plotprep.exe| D:ttest4pg.pls", "shell|/C printP.bat"));
  EXPECT_THAT(backgrounds, ElementsAre(0x7F, 0x0F, 0x15, 0x15));
  EXPECT_TRUE(view.contains("Choose Printer"));

  machine.commands.clear();
  // The n skips the measuring, and Esc then leaves before the four-page plot.
  run("{Enter}g n{Esc}");
  EXPECT_THAT(machine.commands, ElementsAre("plotprep.exe| D:ttest1pg.pls", "shell|/C printP.bat"));
}

TEST_F(PrinterTests, ACalibrationRefinesTheOneBefore) {
  // A new factor is the old one times the intended size over the measured one: 1.1 * 4 / 5 = 0.88.
  // Old factors of 0.50 and 1.20 are not used, and the calculation starts from 1 again.
  const struct {
    const char *vertical, *horizontal;
    std::string keys, factors;
  } cases[] = {{"1.00", "1.00", measure("4.5", "4.1"), "0.97 1.33"},
               {"0.97", "1.03", measure("6", "4"), "0.97 1.03"},
               {"1.1", "1.", measure("6", "5"), "0.88 1."},
               {"0.50", "1.20", measure("6", "4"), "1. 1."},
               {"0.97", "1.03", "n", "0.97 1.03"}};
  for (const auto& c : cases) {
    configure({{"f_p1_gvert", c.vertical}, {"f_p1_ghorz", c.horizontal}});
    run("{Enter}g " + c.keys);
    EXPECT_SHOWS(view, 13, 22, "Now we will perform a four page       ", 0x70);
    EXPECT_FALSE(view.contains("Equivalents"));
    EXPECT_EQ(stored("f_p1_gvert") + " " + stored("f_p1_ghorz"), c.factors);
  }
}

TEST_F(PrinterTests, NothingIsPrintedOrMeasuredWhenAProgramFails) {
  const struct {
    std::string failing, keys, message;
    bool starts;
    size_t commands;
  } cases[] = {{"1pg", " ", "Test plot not prepared", true, 1},
               {"1pg", " ", "Test plot not prepared", false, 1},
               {"runbatch", " ", "Printer Error", false, 2},
               {"4pg", " n ", "Test plot not prepared", true, 3}};
  for (const auto& c : cases) {
    machine.commands.clear();
    machine.exit_code_of = [&](const std::string& command) {
      // Commands that do not contain the failing text succeed with 0, so the number of recorded
      // commands tells at which step the test gave up.
      if (command.find(c.failing) == command.npos) return 0;
      // The throw stands in for a program that cannot be started, and the 2 for one that starts
      // and then reports failure; a conditional with a throw on one side takes the type of the
      // other.
      return c.starts ? 2 : throw dos::Error(2, "missing");
    };
    run("{Enter}g" + c.keys);
    EXPECT_TRUE(view.contains(c.message));
    EXPECT_EQ(view.picture.drawn.count(), 32u * 3);  // only the box, over what the child showed
    EXPECT_EQ(machine.commands.size(), c.commands);
    // One more key closes the message and two Esc leave the menus, so a failure does not end the
    // program.
    EXPECT_EQ(run("{Enter}g" + c.keys + " {Esc 2}"), 195);
  }
}

}  // namespace
}  // namespace test
