#pragma once

#include <string>
#include <vector>

#include "piece_printing/active_printer.h"
#include "piece_printing/message_area.h"
#include "platform/dos/machine.h"

namespace plotprep {

// Where the plot goes: to the active printer, or to the screen when that cannot plot.
struct OutputDevice {
  std::string device_class;  // the printer's, without the "!" that asks for centring
  bool centred = false;
  std::string device_option;
  std::vector<Notice> notices;  // only on the fall-back to the screen; the user must see them
};

OutputDevice check_printer_usable(const ActivePrinter& printer,
                                  dos::DisplayAdapter display_adapter);

}  // namespace plotprep
