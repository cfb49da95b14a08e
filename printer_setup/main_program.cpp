/*
 * Carries one run from the cleared screen to the exit code. Run builds the Setup from the
 * arguments, StartUp opens the tables, and the loop then runs one screen at a time by
 * setup.ScreenState until quitting is requested. A normal end goes through Finish, which saves;
 * ProgramExit and InputEnded go past it.
 */
#include "printer_setup/main_program.h"

#include "printer_setup/catalogue.h"
#include "printer_setup/screens.h"
#include "table_store/fatal_error.h"

namespace prnsetup {
namespace {

// By the result of DetectVideo.
constexpr std::string_view VideoCardNames[] = {"MDA", "CGA", "EGA", "MCGA", "VGA"};

int DetectVideo(dos::Machine& machine) { return store::VideoAdapter(machine); }

// Numbers count from 1, and a missing argument reads as empty.
std::string Argument(std::span<const std::string> arguments, size_t number) {
  return number <= arguments.size() ? arguments[number - 1] : "";
}

int RefuseToRun(kit::Kit& kit) {
  kit.RingBell();
  kit.FastWriteAt("This Program Must Be Run From VM2", 12, 22, kWhiteOnBlack);
  kit.RestoreAttr();
  return kExitCannotRun;
}

void StartUp(Setup& setup) {
  setup.kit.HiddenCursor();
  setup.OpenSettings();
  OpenCatalog(setup);
  // The result is used as an index, so it must lie between 0 and 4.
  setup.Put("fvid_card", VideoCardNames[DetectVideo(setup.store.machine)]);
  setup.ActivatePrinter(setup.Get("f_p_prim") == "2" ? 2 : 1);
}

// The state is a copy, so a screen that sets the next state does not start it until the loop's
// next turn.
void RunState(Setup& setup, State state) {
  if (state == State::kSelectPrinter) SelectPrinterScreen(setup);
  if (state == State::kMainMenu) MainMenu(setup);
  if (state == State::kQuit) setup.QuitRequested = true;
}

// Returns the exit code.
int Finish(Setup& setup) {
  constexpr int kColourFlag = 128;
  // Must be read before the settings are closed. Drive C on a colour display gives 67 + 128 = 195.
  const int exit_code =
      setup.Get("fdatadriv").front() + (setup.Get("fmonitor") == "C" ? kColourFlag : 0);
  setup.SaveAndCloseSettings();
  setup.CatalogTable->CloseIndex(BrandIndexSlot);
  setup.CatalogTable->Close();
  return static_cast<uint8_t>(exit_code);
}

int Run(std::span<const std::string> arguments, kit::Kit& kit, store::Store& store) {
  const std::string display = Argument(arguments, 1);
  if (display.empty()) return RefuseToRun(kit);
  Setup setup{kit, store, display == "M" ? kMonochromeSet : kColourSet,
              Argument(arguments, 3) + "iname.tpx"};
  try {
    StartUp(setup);
    while (!setup.QuitRequested) RunState(setup, setup.ScreenState);
    return Finish(setup);
  } catch (const ProgramExit& exit) {
    return exit.code;
  } catch (const kit::InputEnded&) {
    return kExitCannotRun;
  }
}

}  // namespace

int MainProgram(std::span<const std::string> arguments, dos::Files& files, dos::Machine& machine,
                screen::Console& console) {
  console.clear();
  kit::Kit kit(console);
  kit.ClearTextWindow();
  const int exit_code = store::FatalErrorHandler(kit, [&] {
    store::Store store{files, machine};
    return Run(arguments, kit, store);
  });
  // Outside the handler, so the cursor hidden by StartUp comes back after a handled error too.
  kit.NormalCursor();
  kit.screen().flush();
  return exit_code;
}

}  // namespace prnsetup
