/*
 * Plays a user of prnsetup at a tmux terminal. start runs it from a small script that notes the
 * terminal's settings before and after, its process number and its exit code; follow presses keys
 * and waits for what they lead to; expect_end checks that the terminal is as it was. A test has to
 * wait for the first screen after start before it presses keys.
 */
#include <thread>

#include "tests/end_to_end/installed.h"

namespace test {
namespace {

struct Prnsetup : Installed {
  // The keys, then the text that they lead to.
  void follow(std::initializer_list<std::pair<const char*, const char*>> steps) {
    // Waiting after each step keeps keys from arriving before their menu. A text that is on the
    // screen already ends the wait at once.
    for (const auto& [keys, text] : steps) {
      tmux.press(keys);
      tmux.await(text);
    }
  }

  void start() {
    // exec keeps the process number, so pid names prnsetup itself and not the shell that wrote it.
    write_file("run",
               "stty -g > before; sh -c 'echo $$ > pid; exec ./prnsetup C'; code=$?\n"
               "stty -g > after; echo \"ended $code.\"");
    tmux.type_line("clear; sh run");
  }

  void expect_end(int exit_code) {
    // The full stop tells 1 from 143.
    const std::string ended = "ended " + std::to_string(exit_code) + ".";
    tmux.await(ended + "\n");
    EXPECT_EQ(read_file("after"), read_file("before"));
    EXPECT_EQ(tmux.command("display -p '#{cursor_flag}'"), "1\n");
    const std::string screen = tmux.capture();
    // Finds the last background colour set before the text. None at all is fine, and so is 49, the
    // default; 44 would mean that blue was left on.
    const size_t background = screen.rfind("\033[4", screen.find(ended));
    EXPECT_TRUE(background == screen.npos || screen[background + 3] == '9') << screen;
  }

  Tmux tmux;
};

TEST_F(Prnsetup, ChoosesEditsTestsAndCalibratesAPrinter) {
  start();
  tmux.await("Select Printer");
  follow({
      {"Right Enter", "Choose Printer"},
      {"M-c", "Printer Brand"},
      {"Enter", "Matrix printer"},
      {"Enter", "Tabloid paper"},
      {"Down Enter", "Printer Model"},
      {"Escape", "Printer Tests"},
      {"p", "Setup Printer #2  (Inkjet printer, A4 paper)"},
      {"m Down Down n C-c", "Printer Tests"},
      {"t Space", "Enter Printer Measurements?"},
      {"y 6 Enter 4 Enter y", "Printer Tests"},
      {"g Space", "Enter Printer Measurements?"},
      {"y 5.82 Enter 4.06 Enter y", "four page"},
      {"Space", "Printer Tests"},
      {"Escape", "Select Printer"},
  });
  tmux.press("Escape");
  // The letter's code, 67, is the exit code.
  expect_end('C');

  EXPECT_THAT(names_in("spool"), ElementsAre("lpt1-0001.txt", "lpt1-0002.pdf", "lpt1-0003.pdf"));
  EXPECT_THAT(output_of("pdftotext spool/lpt1-0002.pdf -"), HasSubstr("MEASURE THIS BOX"));
  // The batch file must carry the measured corrections: 5.82 of 6 inches is 0.97, and 4.06 of 4 is
  // 1.015, written as 1.02.
  output_of("./plotprep bodice.plt");
  EXPECT_THAT(read_file("printp.bat"),
              HasSubstr("/FI 0.97,1.02/L7.3,10.7,,0,0/R508/B2,2,0.500/XT/"));
}

TEST_F(Prnsetup, KeepsPlotprepsMessageBehindItsOwn) {
  fs::remove("ttest1pg.pls");
  start();
  tmux.await("Select Printer");
  // The empty quotes press no key, so the second step just waits for another text on the same
  // screen.
  follow({{"Enter g Space", "Test plot not prepared"}, {"''", "Cannot open C:TTEST1PG.PLS"}});
  tmux.press("Space");
  // No frame may be left of the message.
  EXPECT_THAT(tmux.await("Printer Tests"), Not(HasSubstr("║")));
  tmux.press("Escape Escape");
  expect_end(195);
}

TEST_F(Prnsetup, GivesTheTerminalBackAfterASignalOrAFatalError) {
  start();
  tmux.await("Select Printer");
  follow({{"Enter p", "Setup Printer"}});
  output_of("kill -TERM $(cat pid)");
  // 128 plus 15, the number of SIGTERM.
  expect_end(143);
  // The picture stays on the screen after the end.
  tmux.await("Plot Scale");

  fs::remove("ZAREREVA.DBF");
  start();
  tmux.await("File not found !  -- > ZAREREVA.DBF");
  tmux.press("x");
  expect_end(1);
  // The x that ended the message was not read by prnsetup, so the shell gets it and the line
  // becomes x=5.
  follow({{"'=5; echo was$x' Enter", "was5"}});  // the key was left for the shell
}

TEST_F(Prnsetup, PaintsThePictureAgainAfterAResize) {
  start();
  tmux.await("Select Printer");
  follow({{"Enter c Enter", "Text printer"}});
  const std::string brands = tmux.await("Select your printer brand");
  tmux.command("resize-window -y 24");
  follow({{"Escape", "Printer Model"}, {"Enter Down Down", "Text printer"}});
  tmux.command("resize-window -x 90 -y 30");
  // The window now has 30 rows instead of 25, so the same picture is followed by five empty ones.
  EXPECT_EQ(tmux.await(brands), brands + std::string(5, '\n'));
  follow({{"Enter", "Wide continuous"}});
}

TEST_F(Prnsetup, SleepsWhileItWaitsAndEndsWithoutItsTerminal) {
  // Ignored signals are inherited, so the hangup does not kill prnsetup or the script. It has to
  // notice by itself that the terminal is gone.
  tmux.type_line("trap \"\" HUP");
  start();
  tmux.await("Select Printer");
  const std::string status = "/proc/" + output_of("tr -d '\\n' < pid") + "/status";
  const std::string activity = "grep -E 'State|ctxt' " + status;
  output_of("until grep -q sleeping " + status + "; do sleep 0.05; done; sleep 0.2");
  // Holds the state and the counts of context switches. If they are the same 300 ms later, the
  // program did not wake up to poll.
  const std::string asleep = output_of(activity);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(output_of(activity), asleep);

  tmux.command("kill-server");
  // The script writes this file once prnsetup has ended.
  EXPECT_EQ(shell("timeout 60 sh -c 'until test -e after; do sleep 0.05; done'").exit_code, 0);
}

TEST_F(Prnsetup, NeedsATerminalThatIsLargeEnough) {
  const Result piped = shell("./prnsetup C");
  EXPECT_EQ(piped.exit_code, 2);
  EXPECT_THAT(piped.output, HasSubstr("80 x 25"));
  tmux.command("resize-window -y 24");
  // Waits until the shell's terminal has the new size, or prnsetup might still see 25 rows.
  tmux.type_line("until [ \"$(stty size)\" = \"24 80\" ]; do sleep 0.05; done");
  start();
  tmux.await("at least 80 x 25");
  expect_end(2);
}

}  // namespace
}  // namespace test
