/*
 * Prints a box on one page, corrects the scale factors from the user's measurements of it, and
 * then offers a four-page plot. Each plot takes two steps: plotprep.exe runs on the test piece,
 * then the batch prints. Since plotprep works from the settings table, new factors must be saved
 * before the second plot is prepared. GraphicsModeTest makes the checks and keeps the screen, and
 * RunTests sets the order of the steps.
 */
#include <charconv>
#include <cmath>

#include "platform/kit/exec.h"
#include "printer_setup/boxes.h"
#include "printer_setup/measurements.h"
#include "printer_setup/printer_check.h"
#include "printer_setup/screens.h"
#include "table_store/strings.h"

namespace prnsetup {
namespace {

constexpr std::string_view kBatch = "printP.bat";

// plotprep's exit codes after which the batch is that of the piece: all done, or all but the
// register.
constexpr int kPrepared = 0, kPreparedButNotRegistered = 4;

// plotprep has the settings table to itself while it runs. False after an error box.
bool PreparePlot(Setup& setup, std::string_view test_plot) {
  const std::string DataDrive = setup.Get("fdatadriv") + ":";
  // The table is closed for plotprep and opened again whatever the result, because the code after
  // this reads and writes settings. With data drive D the command is "plotprep.exe
  // D:ttest1pg.pls".
  setup.SaveAndCloseSettings();
  const int result =
      kit::ExecProgram(setup.kit, setup.store.machine,
                       "plotprep.exe " + DataDrive + std::string(test_plot), kit::Via::kDirectly);
  setup.OpenSettings();
  if (result == kPrepared || result == kPreparedButNotRegistered) return true;
  ErrorBox(setup, "Test plot not prepared");
  return false;
}

// The batch shows the driver's own failures; only its not starting is left to report.
bool CheckBatchStarted(Setup& setup, int result) {
  if (result < 0) ErrorBox(setup, "Printer Error");
  return result >= 0;
}

bool PrintOnePageTest(Setup& setup) {
  if (!PreparePlot(setup, "ttest1pg.pls")) return false;
  setup.kit.CurrentAttr = kWhiteOnBlack;
  setup.kit.ClearTextWindow();
  return CheckBatchStarted(setup, kit::ExecWithSwap(setup.kit, setup.store.machine, kBatch,
                                                    kit::Via::kCommandInterpreter, "vmtemp.$$$"));
}

bool PrintFourPageTest(Setup& setup) {
  setup.kit.ClearTextWindow();
  // The && keeps the batch from starting when the plot was not prepared.
  return PreparePlot(setup, "ttest4pg.pls") &&
         CheckBatchStarted(setup, kit::ExecProgram(setup.kit, setup.store.machine, kBatch,
                                                   kit::Via::kCommandInterpreter));
}

// As plotprep reads it: as far as the text is a number.
double StoredFactor(const Setup& setup, settings::FieldName field) {
  const std::string stored = setup.Get(field);
  // from_chars takes neither leading blanks nor a plus sign, so they are stripped first. A text
  // without a number leaves 0, and "inf" or "nan", which it does accept, are turned into 0 below.
  const std::string_view text = dos::strip_front(stored, " \t+");
  double factor = 0;
  std::from_chars(text.begin(), text.end(), factor);
  return std::isfinite(factor) ? factor : 0;
}

// The box was printed with the stored factors applied, so the measurements refine them.
void StoreCorrection(Setup& setup, BoxSize measured) {
  double vertical = StoredFactor(setup, "f_p1_gvert");
  double horizontal = StoredFactor(setup, "f_p1_ghorz");
  // One factor that is too small resets both, so a usable one is not kept beside it.
  if (std::min(vertical, horizontal) <= settings::kLeastCorrection) vertical = horizontal = 1;
  // With a stored factor of 1.00 and a box 5.0 high instead of 4.0, this gives 1 * (4 / 5), stored
  // as "0.8". A box of the right size leaves the factor unchanged.
  setup.Put("f_p1_gvert", RealToText(vertical * (kTestBox.height / measured.height)));
  setup.Put("f_p1_ghorz", RealToText(horizontal * (kTestBox.width / measured.width)));
}

void FourPagePrompt(Setup& setup) {
  setup.kit.ClearBox({22, 13, 59, 19}, kBlackOnGrey);
  WriteLines(setup.kit, 13, 22, kBlackOnGrey,
             {"Now we will perform a four page", "graphics print test.  Please make",
              "sure printer is ready and press", "the <spacebar>", "(Press <Esc> to skip test)"});
  StatusLine(setup, "Four page printer test in GRAPHICS mode");
}

void RunTests(Setup& setup) {
  kit::Kit& kit = setup.kit;
  // Printing and measuring both draw over the instructions, so this picture is put back after each
  // of them.
  const kit::SavedBox instructions = kit.SaveBox(kit::kWholeScreen);
  const bool printed = PrintOnePageTest(setup);
  kit.RestoreBox(instructions);
  if (!printed) return;

  const std::optional<BoxSize> measured = EnterMeasurements(setup);
  kit.RestoreBox(instructions);
  if (measured) StoreCorrection(setup, *measured);
  // Comes before the four-page prompt, so that a correction is kept even when that test is skipped
  // with Esc.
  setup.SaveSettings();

  FourPagePrompt(setup);
  if (kit.ReadKeyWord() == screen::kEsc) return;
  if (!PrintFourPageTest(setup)) kit.RestoreBox(instructions);
}

}  // namespace

void GraphicsModeTest(Setup& setup) {
  if (!CheckPrinterForTest(setup)) return;
  // The menu's letter G works for a printer of class "NO" too, and DeriveFromClass gave that one
  // mode T, so it is stopped here.
  if (setup.Get("f_p1_mode") == "T") return ErrorBox(setup, "Printer in text mode");
  const kit::SavedBox covered = setup.kit.SaveBox(kAboveStatusLine);
  if (AskToStartTest(setup, "Test Graphics mode Printing",
                     {"Now we must test your printer", "in GRAPHICS MODE.",
                      "Please make sure that the printer", "is ready, then press the <spacebar>",
                      "to continue with the test.", "(Press <Esc> to skip test)"},
                     "Printer test in GRAPHICS mode")) {
    RunTests(setup);
  }
  setup.kit.RestoreBox(covered);
}

}  // namespace prnsetup
