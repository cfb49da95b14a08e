// What comes before either printer test.
#pragma once

#include "printer_setup/setup.h"

namespace prnsetup {

// Whether the active printer prints on paper and has a port that the tests accept. If not, the
// user has been told.
bool CheckPrinterForTest(Setup& setup);

void PrinterErrorBox(Setup& setup);

// The box in which a test gives its instructions, from the top. False when the user answers Esc.
bool AskToStartTest(Setup& setup, std::string_view header,
                    std::initializer_list<std::string_view> instructions, std::string_view status);

}  // namespace prnsetup
