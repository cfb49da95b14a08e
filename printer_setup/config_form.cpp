/*
 * Shows the active printer's settings as a full-screen form and lets the user edit them. The table
 * kEntries drives both halves: DrawForm paints every prompt and value from it, and RunForm walks
 * through it from field to field until an exit key. The position of an entry in the table is
 * therefore also its place in the editing order. The screen underneath is put back and the
 * settings are saved at the end.
 */
#include "printer_setup/boxes.h"
#include "printer_setup/screens.h"
#include "table_store/numbers.h"
#include "table_store/strings.h"

namespace prnsetup {
namespace {

// The prompt is drawn once with the form; the help goes to the status line while the field is
// being edited.
struct FormEntry {
  int row, prompt_column, value_column;
  settings::FieldName field;
  std::string_view prompt, help;
};

// Entries count from 1. The first is only shown.
constexpr FormEntry kEntries[] = {
    {4, 2, 31, "f_p1_mode", "Text or Graphics Mode? (T/G)", ""},
    {4, 37, 66, "fmonitor", "Color or Mono display? (C/M)", "Choose Color or Monochrome display"},
    {6, 2, 25, "f_p1_paper", "Paper Feed Style (C/S)",
     "printer uses Continuous or single Sheet paper"},
    {6, 30, 59, "f_p1_pause", "Pause between pages?  (Y/N)",
     "Wait for you to hand feed the next sheet?"},
    {8, 2, 30, "f_p1_width", "Wide or Narrow paper? (W/N)", "Choose paper width you will be using"},
    {12, 2, 25, "f_p1_ccode",
     "Color Selection      :", "Consult Velmora 2 documentation and your printer manual"},
    {14, 2, 25, "f_p1_pre",
     "Print Command prefix :", "See manual, usually not needed - if in doubt, leave blank"},
    {16, 2, 25, "f_p1_post",
     "Print Command postfix:", "Usually not needed, consult your printer manual"},
    {18, 2, 25, "p1_xtr_esc",
     "\"Extra\" commands     :", "Special print commands, leave blank for now"},
    {20, 2, 25, "fdatadriv", "Data Drive Letter?   :\\",
     "Enter drive containing the Garment Patterns"},
    {22, 2, 25, "p1_spare2", "Plot Scale           :", "Enter Plot Scale Factor"},
};
// As entries count from 1, the size of the table, 11, is also the number of its last entry. A new
// entry at the end is picked up by itself.
constexpr int kFirstEdited = 2, kLastEdited = std::size(kEntries);

void DrawForm(Setup& setup) {
  store::FieldEntry& entry = setup.entry;
  const std::string title = "Setup Printer #" + store::LongToStr(setup.PrinterNo) + "  (" +
                            store::TrimRight(setup.Get("f_p1_name")) + ", " +
                            store::TrimRight(setup.Get("f_p1_model")) + ")";
  DrawPanel(setup.kit, {kAboveStatusLine, kBlackOnGrey, kWhiteOnGrey, title, kBlackOnGrey});
  setup.kit.FastWriteAt("(Make selections as necessary, press <Esc> when done)", 2, 15,
                        kWhiteOnGrey);

  entry.SayAttr = kBlackOnGrey;
  for (const FormEntry& line : kEntries) entry.SayText(line.row, line.prompt_column, line.prompt);
  // f_p1_simlr has no entry in the table, so it is shown but cannot be edited.
  entry.SayText(10, 2, "Printer similar to   :");
  entry.SayText(10, 25, setup.Get("f_p1_simlr"));

  // The entry object keeps one colour for what it shows, so prompts and values are drawn in two
  // passes with the change between them.
  entry.SayAttr = kWhiteOnBlack;
  for (const FormEntry& line : kEntries) {
    entry.SayField(*setup.SysTable, setup.FieldNumber(line.field), line.row, line.value_column);
  }
}

void RunForm(Setup& setup) {
  store::FieldEntry& entry = setup.entry;
  entry.EditAttr = kWhiteOnBlack;
  int current = kFirstEdited;
  do {
    // Entry 2 is kEntries[1], the monitor setting, where editing begins.
    const FormEntry& line = kEntries[current - 1];
    entry.UpperEntry = true;
    StatusLine(setup, line.help);
    entry.LastExitKey =
        store::kKeyEsc;  // a field of an unknown type reads no key; do not spin on it
    entry.GetField(*setup.SysTable, setup.FieldNumber(line.field), line.row, line.value_column);
    // Changes current according to the key that ended the field, given 2 and 11 as bounds, so that
    // the entry that is only shown is left out.
    store::MoveGetState(current, entry.LastExitKey, store::FormBackKeys, store::FormNextKeys,
                        kFirstEdited, kLastEdited);
  } while (!store::FormExitKeys.contains(entry.LastExitKey));
}

}  // namespace

void PrinterConfigScreen(Setup& setup) {
  kit::Kit& kit = setup.kit;
  kit.FrameStyle = kit::DoubleFrame;
  const kit::SavedBox covered = kit.SaveBox(kit::kWholeScreen);
  DrawForm(setup);
  store::BigCursor(kit);
  RunForm(setup);
  kit.HiddenCursor();
  kit.RestoreBox(covered);
  // Must follow RestoreBox, which covers the whole screen and would wipe out the new status text.
  StatusLine(setup, "Press <Esc> or Left Arrow when finished selecting printer");
  // Runs whichever exit key ended the form, so there is no way out that skips the save.
  setup.SaveSettings();
}

}  // namespace prnsetup
