/*
 * Shows the menu of setup screens and printer tests and runs what the user picks. A hot letter
 * runs its item at once and stays in the key loop, while Enter leaves the loop and runs the item
 * under the bar. On the way out ScreenState is set, which tells the main loop to show the menu
 * afresh or, after Esc, to go back to selecting a printer.
 */
#include "printer_setup/boxes.h"
#include "printer_setup/catalogue.h"
#include "printer_setup/screens.h"
#include "table_store/strings.h"

namespace prnsetup {
namespace {

constexpr Box kMenuArea = {20, 7, 45, 16};
constexpr int kTextColumn = 28, kBarColumn = 27, kBarWidth = 16;

struct MenuItem {
  int row;
  std::string_view text;
  char hot_letter;
  void (*run)(Setup&);
};

// The graphics test must stay last, because OfferedItems leaves it out by shortening the list from
// 4 to 3. The bar's position is an index into this table.
constexpr MenuItem kItems[] = {
    {8, "Choose Printer", 'C', ChoosePrinterScreen},
    {9, "Printer Config", 'P', PrinterConfigScreen},
    {13, "  Text mode", 'T', TextModeTest},
    {14, "Graphics Mode", 'G', GraphicsModeTest},
};

// A printer without graphics is not offered the last item, though its letter still works.
std::span<const MenuItem> OfferedItems(const Setup& setup) {
  const bool text_only = store::TrimRight(setup.Get("f_p1_class")) == kClassWithoutGraphics;
  return std::span(kItems).first(std::size(kItems) - (text_only ? 1 : 0));
}

void DrawMenu(Setup& setup) {
  kit::Kit& kit = setup.kit;
  const Attribute frame = setup.colours.FrameAttr;
  DrawRaisedPanel(kit, {{26, 7, 43, 15}, kBlackOnGrey, frame});
  kit.FastWriteAt("\xC6" + store::Replicate('\xCD', 16) + "\xB5", 10, 26, frame);
  WriteLines(kit, 11, kTextColumn, frame, {"Printer Tests", store::Replicate(kThinLine, 14)});
  for (const MenuItem& item : OfferedItems(setup)) {
    kit.FastWriteAt(item.text, item.row, kTextColumn, kBlackOnGrey);
    // The letter must occur in the text. In "  Text mode" the T is at 2, so column 30 is coloured.
    const int hot_column = kTextColumn + static_cast<int>(item.text.find(item.hot_letter));
    store::ChangeAttr(kit, 1, item.row, hot_column, setup.colours.HotAttr);
  }
}

bool IsKeyOf(const MenuItem& item, KeyWord key) {
  return dos::upper(screen::character_of(key)) == item.hot_letter ||
         key == screen::alt_key_for(item.hot_letter);
}

}  // namespace

void MainMenu(Setup& setup) {
  kit::Kit& kit = setup.kit;
  const kit::SavedBox covered = kit.SaveBox(kMenuArea);
  DrawMenu(setup);
  StatusLine(setup, "Select item, press <Enter> (<Esc> when finished)");
  // Taken before the bar is drawn: restoring it on each turn removes the old bar and whatever an
  // item left in this area.
  const kit::SavedBox picture = kit.SaveBox(kMenuArea);

  size_t bar = 0;
  KeyWord key;
  do {
    kit.RestoreBox(picture);
    store::ChangeAttr(kit, kBarWidth, kItems[bar].row, kBarColumn, setup.colours.BarAttr);
    key = kit.ReadKeyWord();
    if (key == screen::kDown && bar + 1 < OfferedItems(setup).size()) ++bar;
    if (key == screen::kUp && bar > 0) --bar;
    for (const MenuItem& item : kItems) {
      if (IsKeyOf(item, key)) item.run(setup);
    }
  } while (key != screen::kEnter && key != screen::kEsc);

  // The menu is taken away before the item under the bar runs, so that item starts from the
  // earlier screen.
  kit.RestoreBox(covered);
  if (key == screen::kEnter) kItems[bar].run(setup);
  setup.ScreenState = key == screen::kEsc ? State::kSelectPrinter : State::kMainMenu;
}

}  // namespace prnsetup
