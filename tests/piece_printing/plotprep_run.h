/*
 * Supplies the fixture shared by the plotprep tests: configure and write_file prepare the folder,
 * run executes plotprep, and the other helpers read the batch or the console.
 */
#pragma once

#include "piece_printing/prepare_piece_plot.h"
#include "platform/dos/text.h"
#include "tests/support/fixed_machine.h"
#include "tests/support/samples.h"
#include "tests/support/scripted_console.h"
#include "tests/support/temp_folder.h"
#include "tests/support/watched_files.h"

namespace test {

// A folder with the settings, an empty register and front.plt, in which plotprep is run.
struct PlotprepRun : InTempFolder {
  PlotprepRun() {
    configure({});
    write_file("registry.dbf", empty_register());
    write_file("front.plt", front);
  }

  void configure(const data::Values& changes) {
    write_file("ZAREREVA.DBF", settings_with(changes));
  }

  // Each run gets a new console, but files and machine stay, so a hook set in files.allow also
  // acts on later runs.
  int run(std::string_view tail = "front.plt") {
    console = ScriptedConsole();
    return plotprep::prepare_piece_plot(tail, files, machine, console);
  }

  // The command is the third line, after @ECHO OFF and CLS; at throws if the batch is shorter.
  std::string command_line() {
    return std::string(dos::strip_back(dos::split(read_file("printp.bat"), '\n').at(2), "\r"));
  }

  void expect_runtime_error(int exit_code, std::string_view number,
                            std::string_view tail = "front.plt") {
    EXPECT_EQ(run(tail), exit_code);
    EXPECT_THAT(console.plain, StartsWith("\r\n"));
    EXPECT_THAT(console.plain, EndsWith("Runtime: Error #" + std::string(number) + "\r\n\r\n"));
  }

  // Initialised before the constructor's body runs, which writes it to disk.
  const std::string front = piece("18.00", "12.00");
  WatchedFiles files;
  FixedMachine machine;
  ScriptedConsole console;
};

}  // namespace test
