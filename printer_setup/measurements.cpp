/*
 * Asks for the size of the printed box and formats numbers for the settings. EnterMeasurements
 * first asks whether to measure at all, and AskForSize then repeats both entries until the user
 * confirms them. The prompts and the chart stay on the screen, so the caller has to restore it.
 * RealToText is separate from the dialogue and writes the corrected factors as text.
 */
#include "printer_setup/measurements.h"

#include "platform/dos/decimal.h"
#include "printer_setup/boxes.h"
#include "table_store/strings.h"

namespace prnsetup {
namespace {

constexpr Attribute kMagentaOnBlue = 0x15;
constexpr int kWidthRow = 17, kHeightRow = 18;

// Any key other than y or Y counts as no, Esc included.
bool AnswerIsYes(kit::Kit& kit) {
  return dos::upper(screen::character_of(kit.ReadKeyWord())) == 'Y';
}

void FractionChart(Setup& setup) {
  const Attribute attribute = setup.colours.StatusAttr;
  DrawPanel(setup.kit, {{5, 2, 20, 18}, attribute, attribute, "Equivalents"});
  WriteLines(setup.kit, 3, 7, attribute,
             {" 1/16 = 0.06", " 1/8  = 0.13", " 3/16 = 0.19", " 1/4  = 0.25", " 5/16 = 0.31",
              " 3/8  = 0.38", " 7/16 = 0.44", " 1/2  = 0.50", " 9/16 = 0.56", " 5/8  = 0.63",
              "11/16 = 0.69", " 3/4  = 0.75", "13/16 = 0.81", " 7/8  = 0.88", "15/16 = 0.94"});
}

void EditSide(Setup& setup, double& inches, double lowest, double highest, int row,
              std::string_view hint) {
  constexpr int kEntryColumn = 40, kEntryWidth = 4, kHintColumn = 44;
  // Clears both rows, so the other side's hint goes too. That works because the two hints are
  // equally long: 16 characters, columns 44 to 59.
  setup.kit.ClearBox({kHintColumn, kWidthRow, kHintColumn + store::Length(hint) - 1, kHeightRow},
                     kBlackOnGrey);
  setup.kit.FastWriteAt(hint, row, kHintColumn, kBlackOnGrey);
  setup.entry.EditReal(inches, lowest, highest, kEntryWidth, kEntryColumn, row);
}

BoxSize AskForSize(Setup& setup) {
  kit::Kit& kit = setup.kit;
  store::BigCursor(kit);
  FractionChart(setup);
  StatusLine(setup,
             "Use chart to convert measurements to nearest 0.01 inch, press <Esc> when done");
  WriteLines(kit, 13, 22, kBlackOnGrey,
             {"Please measure the width and height", "of the box to the nearest 1/16 inch",
              "and enter here:"});
  WriteLines(kit, kWidthRow, 33, kBlackOnGrey, {"Width ", "Height"});
  setup.entry.EntryDecimals = 2;
  // Declared outside the loop, so after a "no" both sides are edited again from the values already
  // entered.
  BoxSize size = {0, 0};
  do {
    EditSide(setup, size.width, 4.5, 8.0, kWidthRow, " Enter 4.50-8.00");
    EditSide(setup, size.height, 2.5, 6.0, kHeightRow, " Enter 2.50-6.00");
    kit.FastWriteAt("Is above correct? (Y/N)", 19, 28, kBlackOnGrey);
  } while (!AnswerIsYes(kit));
  return size;
}

void StripTrailing(std::string& text, char character) {
  // When nothing else is left, find_last_not_of returns npos, and npos + 1 is 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(character) + 1);
}

}  // namespace

std::optional<BoxSize> EnterMeasurements(Setup& setup) {
  kit::Kit& kit = setup.kit;
  kit.FastWriteAt("Enter Printer Measurements? (Y/N)", 13, 23, kBlackOnGrey);
  StatusLine(setup, "Enter \"No\" if print was not successful");
  setup.entry.SayAttr = kBlackOnGrey;
  setup.entry.EditAttr = kWhiteOnBlack;
  std::optional<BoxSize> size;
  if (AnswerIsYes(kit)) size = AskForSize(setup);
  kit.HiddenCursor();
  kit.CurrentAttr = kMagentaOnBlue;  // the four-page test clears the screen in it
  return size;
}

std::string RealToText(double value) {
  constexpr int kDigits = 11;
  if (value == 0) return "0.0";
  const std::string sign = value < 0 ? "-" : "";
  const dos::Decimal significant(value, kDigits);
  dos::Decimal rounded = significant;
  rounded.round_to_decimals(kDigits);
  // A value such as 1e-12 vanishes at 11 decimals, so it is written in scientific form instead of
  // as zero.
  if (rounded.is_zero()) return sign + significant.scientific();
  std::string text = sign + rounded.fixed(kDigits);
  // Only zeros go, never the point: 0.80000000000 becomes "0.8" and 1.00000000000 becomes "1.".
  StripTrailing(text, '0');
  return text;
}

}  // namespace prnsetup
