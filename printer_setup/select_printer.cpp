#include "printer_setup/boxes.h"
#include "printer_setup/screens.h"

namespace prnsetup {

void SelectPrinterScreen(Setup& setup) {
  kit::Kit& kit = setup.kit;
  const kit::SavedBox covered = kit.SaveBox(kAboveStatusLine);
  const Attribute frame = setup.colours.FrameAttr;
  DrawRaisedPanel(kit, {{25, 8, 55, 10}, frame, frame, "Select Printer"});
  kit.FastWriteAt("Printer 1      Printer 2", 9, 29, kBlackOnGrey);
  StatusLine(setup, std::string("Press <Esc> when finished, <return> or ") + kEnterSymbol +
                        " to continue");

  int printer = setup.PrinterNo;
  const auto colour_bar = [&](Attribute attribute) {
    store::ChangeAttr(kit, 11, 9, printer == 1 ? 28 : 43, attribute);
  };
  KeyWord key;
  do {
    colour_bar(setup.colours.BarAttr);
    key = kit.ReadKeyWord();
    colour_bar(kBlackOnGrey);
    if (key == screen::kLeft) printer = 1;
    if (key == screen::kRight) printer = 2;
  } while (key != screen::kEnter && key != screen::kEsc);

  setup.ActivatePrinter(printer);
  setup.SaveSettings();
  setup.ScreenState = key == screen::kEsc ? State::kQuit : State::kMainMenu;
  kit.RestoreBox(covered);
}

}  // namespace prnsetup
