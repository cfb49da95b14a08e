#pragma once

#include "platform/dos/text.h"
#include "printer_setup/main_program.h"
#include "tests/support/fixed_machine.h"
#include "tests/support/samples.h"
#include "tests/support/scripted_console.h"
#include "tests/support/temp_folder.h"

namespace test {

// Brands B01 to B30, stored last to first, with one model each; but B02 has M01 to M30.
inline std::string long_catalogue() {
  std::string text =
      "brand C 23|model C 25|class C 12|simlr C 28|ptype C 2|color C 4|numco N 2|gwidn N 5 2|"
      "gwidw N 5 2|twidn N 5 2|twidw N 5 2|len N 5 2|misc C 20\n";
  const auto two_digits = [](int number) { return dos::pad_left(std::to_string(number), 2, '0'); };
  for (int brand = 30; brand > 3; --brand) text += "B" + two_digits(brand) + "|Only|NO||DM\n";
  text += "B03|Plotter|PL||VD\n";
  for (int model = 1; model <= 30; ++model) text += "B02|M" + two_digits(model) + "|/FL||LS\n";
  return data::table_from_text(text +
                               "B01|A model with a long name|/FI|Like|IJ|CMY|3|1|2|3|4|5|misc");
}

// A folder with the settings and a catalogue, in which prnsetup is run on a script of keys. Where
// the script ends, so does the run, and `view` shows what was waiting for the next key.
struct PrnsetupRun : InTempFolder {
  PrnsetupRun() {
    configure({});
    write_file("prtlist.dbf", long_catalogue());
  }

  void configure(const data::Values& changes) {
    write_file("ZAREREVA.DBF", settings_with(changes));
  }

  int run(const std::string& keys, const std::vector<std::string>& arguments = {"C"}) {
    console = ScriptedConsole(1);
    console.type(keys);
    return prnsetup::MainProgram(arguments, files, machine, console);
  }

  static std::string stored(std::string_view name) {
    return setting_in(read_file("ZAREREVA.DBF"), name);
  }

  dos::Files files;
  FixedMachine machine;
  ScriptedConsole console{1};
  const View& view = console.waiting;
};

}  // namespace test
