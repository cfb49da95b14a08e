/*
 * Chooses where the plot goes. A class that starts with "/F", from a printer not marked as text,
 * supplies the option itself; otherwise the display adapter selects a screen option and two
 * notices tell the user.
 */
#include "piece_printing/output_device.h"

#include "piece_printing/text_rules.h"

namespace plotprep {
namespace {

// Both in the order of dos::DisplayAdapter.
constexpr const char* screen_options[] = {"/FBAD", "/FC", "/FE", "/FM", "/FV"};
constexpr const char* adapter_names[] = {"UNKNOWN ", "CGA     ", "EGA     ", "MONO CGA",
                                         "VGA     "};

}  // namespace

OutputDevice check_printer_usable(const ActivePrinter& printer,
                                  dos::DisplayAdapter display_adapter) {
  OutputDevice device;
  device.centred = printer.device_class.starts_with('!');
  device.device_class = printer.device_class.substr(device.centred ? 1 : 0);
  // A class of "!/F8" is "/F8" by now, with centred set, so the mark does not spoil this test.
  if (device.device_class.starts_with("/F") && !text_equal(printer.text, "Y")) {
    device.device_option = trim_both(device.device_class);
    return device;
  }
  const auto adapter = static_cast<size_t>(display_adapter);
  // The adapter is the index into both tables, so a new DisplayAdapter value needs an entry in
  // each.
  device.device_option = screen_options[adapter];
  device.notices = {{2, "Invalid printer type or text only printer."},
                    {3, std::string("Showing on") + adapter_names[adapter] + " screen."}};
  return device;
}

}  // namespace plotprep
