/*
 * Runs small batch texts through the interpreter and checks the console output, the commands
 * handed to the machine and the exit code. FixedMachine stands in for real programs, so a test can
 * choose what a program returns or make its start fail.
 */
#include "platform/batch/interpreter.h"

#include "tests/support/fixed_machine.h"
#include "tests/support/scripted_console.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

struct Batch : InTempFolder {
  // The file is written as job.bat but opened as JOB.BAT, so names must match regardless of case.
  // The plain output is cleared each time, while machine.commands keeps growing.
  int run(std::string_view text, std::vector<std::string> arguments = {}) {
    write_file("job.bat", text);
    arguments.insert(arguments.begin(), {"/c", "JOB.BAT"});
    console.plain.clear();
    return batch::run_batch(arguments, files, machine, console);
  }

  dos::Files files;
  FixedMachine machine;
  ScriptedConsole console;
};

TEST_F(Batch, FollowsTheExitCodeOfItsProgram) {
  write_file("note.txt", "a\r\n\033b\r\n");
  const char* text =
      "@ECHO OFF\r\nCLS\r\nprog\r\nIF ERRORLEVEL 2 GOTO END\r\nif not errorlevel 1 goto end\r\n"
      "ECHO two  blanks\r\nTYPE NOTE.TXT\r\nPAUSE\r\n:END\r\nECHO ON\r\n";
  // IF ERRORLEVEL n is true from n upwards: 2 and 200 jump at the first test and 0 at the second,
  // so only 1 reaches the message.
  for (const int code : {0, 1, 2, 200}) {
    machine.exit_code_of = [&](auto) { return code; };
    EXPECT_EQ(run(text), code);
    EXPECT_EQ(console.plain, code == 1
                                 ? "<clear>two  blanks\na\n←b\nPress any key to continue . . .\n"
                                 : "<clear>");
  }
}

TEST_F(Batch, ReplacesArgumentsOnceAndKnowsNoShell) {
  // The %2 that replaces %1 is not expanded again, %3 has no argument and vanishes, and the lone %
  // stays. The bar and the angle bracket reach the program as plain text.
  run("prog 100%%1 %1|%2>%3 %\n", {"%2", "b"});
  EXPECT_THAT(machine.commands, ElementsAre("prog| 100%1 %2|b> %"));
  EXPECT_EQ(console.plain, "prog 100%1 %2|b> %\n");  // echo is on until it is turned off
}

TEST_F(Batch, ExplainsItsOwnFailures) {
  machine.exit_code_of = [](auto) -> int { throw dos::Error(2, "Cannot find it"); };
  // The loop with PAUSE and a failing program shows that neither a key nor an error resets the
  // guard against endless loops.
  const struct {
    const char *text, *message;
  } cases[] = {{"@prog", "Cannot find it"},
               {"@/bin/sh", "not in this folder"},
               {"@GOTO AWAY", "Label not found"},
               {":A\n@GOTO A", "Endless loop"},
               {":A\n@PAUSE\n@prog\n@GOTO A", "Endless loop"},
               {"@IF ERRORLEVEL x CLS", "Syntax error"}};
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.text), 1) << c.text;
    EXPECT_THAT(console.plain, HasSubstr(c.message));
  }
  const std::string missing[] = {"/C", "missing.bat"};
  EXPECT_EQ(batch::run_batch(missing, files, machine, console), 1);
  EXPECT_THAT(console.plain, HasSubstr("Cannot open missing.bat"));
}

}  // namespace
}  // namespace test
