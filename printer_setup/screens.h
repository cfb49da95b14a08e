// The screens of prnsetup, each in a file of its own. Each restores what it covered, but for the
// status line.
#pragma once

#include "printer_setup/setup.h"

namespace prnsetup {

// The two screens of the state loop; both set ScreenState.
void SelectPrinterScreen(Setup& setup);
void MainMenu(Setup& setup);

// The port list, and from there the brand list, and from there the model list of a brand.
void ChoosePrinterScreen(Setup& setup);
void BrandList(Setup& setup);
void ModelList(Setup& setup, const std::string& brand, int32_t record);

void PrinterConfigScreen(Setup& setup);
void TextModeTest(Setup& setup);
void GraphicsModeTest(Setup& setup);

}  // namespace prnsetup
