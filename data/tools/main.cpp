// make_data settings|table|plot OUTPUT < SOURCE
#include <iostream>
#include <iterator>

#include "data/tools/plot_text.h"
#include "data/tools/table_text.h"
#include "platform/dos/files.h"
#include "platform/dos/process.h"

namespace {

// A kind that is neither settings nor table is converted as plot text.
std::string convert(std::string_view kind, std::string_view text) {
  if (kind == "settings") return data::make_settings(data::values_from_text(text));
  return kind == "table" ? data::table_from_text(text) : data::plot_from_text(text);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = dos::start_program(argc, argv);
  try {
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    // The conversion is complete before the output is created, so a fault in the source leaves no
    // half-made file. A missing argument makes at throw, which ends in the handler below like any
    // other fault.
    const std::string bytes = convert(arguments.at(0), text);
    const std::unique_ptr<dos::File> file = dos::Files().create(arguments.at(1));
    file->write(0, bytes);
    file->close();
    return 0;
  } catch (const std::exception& error) {
    dos::print_error_line(std::string("make_data: ") + error.what());
    return 1;
  }
}
