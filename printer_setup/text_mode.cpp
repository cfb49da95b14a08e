#include "platform/dos/ports.h"
#include "printer_setup/boxes.h"
#include "printer_setup/measurements.h"
#include "printer_setup/printer_check.h"
#include "printer_setup/screens.h"
#include "table_store/strings.h"

namespace prnsetup {
namespace {

// Dots around 60 character steps and 24 line steps: kTestBox at 10 characters and 6 lines an inch.
std::string TestPage() {
  constexpr int kColumns = 61, kLines = 25;
  const std::string edge = store::Replicate('.', kColumns) + "\r\n";
  std::string page = edge;
  for (int line = 2; line < kLines; ++line) page += store::PadRight(".", kColumns - 1) + ".\r\n";
  return page + edge + "\f";
}

// A port text that names no device names a file.
bool PrintTestPage(Setup& setup) {
  const std::string port = store::TrimRight(setup.Get("f_p1_port"));
  try {
    if (dos::is_port_name(port)) {
      dos::send_to_port(port, "txt", TestPage());
    } else {
      const std::unique_ptr<dos::File> file = setup.store.files.create(port);
      file->write(0, TestPage());
      file->close();
    }
    return true;
  } catch (const dos::Error&) {
    return false;
  }
}

void RunTest(Setup& setup) {
  if (!PrintTestPage(setup)) return PrinterErrorBox(setup);
  const std::optional<BoxSize> measured = EnterMeasurements(setup);
  if (!measured) return;
  setup.Put("f_p1_tvert", RealToText(kTestBox.height / measured->height));
  setup.Put("f_p1_thorz", RealToText(kTestBox.width / measured->width));
}

}  // namespace

void TextModeTest(Setup& setup) {
  if (!CheckPrinterForTest(setup)) return;
  const kit::SavedBox covered = setup.kit.SaveBox(kAboveStatusLine);
  if (AskToStartTest(setup, "Test Text mode Printing",
                     {"It is important that you test your", "printer in TEXT MODE.",
                      "Please make sure that the printer", "is plugged in, turned on, that you ",
                      "have paper loaded, etc. and press", "the <spacebar> to proceed."},
                     "Printer test in TEXT mode")) {
    RunTest(setup);
  }
  setup.kit.RestoreBox(covered);
}

}  // namespace prnsetup
