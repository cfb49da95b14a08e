// Small files for tests.
#pragma once

#include "data/tools/table_text.h"

namespace test {

// A plot file as the design program writes it: 256 bytes with the labels, the drawing, an EOT.
std::string piece(std::string_view length, std::string_view width, std::string_view drawing = "");

// The settings of a sheet printer with a window of 8.0 by 10.5 inches, with these changes.
std::string settings_with(data::Values changes = {});
// A field of the settings table's bytes, without trailing blanks.
std::string setting_in(std::string_view table, std::string_view name);

std::string empty_register();

}  // namespace test
