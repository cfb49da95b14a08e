/*
 * Decides whether a print test may start and shows the panel that introduces it. The check comes
 * first and reports its own reason for refusing, so a caller can simply return on false.
 * AskToStartTest leaves its panel on the screen for the caller to remove.
 */
#include "printer_setup/printer_check.h"

#include "printer_setup/boxes.h"
#include "table_store/numbers.h"

namespace prnsetup {
namespace {

void ScreenOrFileBox(kit::Kit& kit) {
  constexpr Box kBox = {36, 12, 71, 15};
  kit.RingBell();
  const kit::SavedBox covered = kit.SaveBox(kBox);
  kit.FrameBox(kBox, kWhiteOnBlack, kWhiteOnBlack);
  WriteLines(kit, 13, 37, kWhiteOnBlack,
             {"\"Printer\" is set to screen or file", "         press <spacebar>         "});
  kit.ReadKeyWord();
  kit.RestoreBox(covered);
}

// Judges by the settings alone. A f_p_prim that is "0" or not a whole number means not ready, and
// so does the port COM1.
bool PrinterReady(const Setup& setup) {
  return store::ReadWhole(setup.Get("f_p_prim")).value_or(0) != 0 &&
         setup.Get("f_p1_port") != "COM1";
}

}  // namespace

bool CheckPrinterForTest(Setup& setup) {
  const std::string type = setup.Get("f_p1_ptype");
  if (type == "VD" || type == "FI") {
    ScreenOrFileBox(setup.kit);
    return false;
  }
  if (PrinterReady(setup)) return true;
  PrinterErrorBox(setup);
  return false;
}

void PrinterErrorBox(Setup& setup) {
  StatusLine(setup, "Check the printer or run \"Setup\" to select one");
  ErrorBox(setup, "Printer Error");
}

bool AskToStartTest(Setup& setup, std::string_view header,
                    std::initializer_list<std::string_view> instructions, std::string_view status) {
  DrawRaisedPanel(setup.kit, {{20, 5, 60, 20}, kBlackOnGrey, kWhiteOnGrey, header});
  WriteLines(setup.kit, 6, 22, kBlackOnGrey, instructions);
  StatusLine(setup, status);
  return setup.kit.ReadKeyWord() != screen::kEsc;
}

}  // namespace prnsetup
