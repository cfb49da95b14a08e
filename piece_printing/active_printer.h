#pragma once

#include <string>

#include "platform/dos/files.h"

namespace plotprep {

// The settings of the printer in use. Texts keep the trailing blanks of their fields.
struct ActivePrinter {
  std::string name, model;
  std::string device_class;  // upper-cased, as are the next four
  std::string ptype, paper, text, pause;
  double graphics_width = 0, len = 0;  // printable inches, on the paper width in use
  std::string port;
  int numco = 0;
  std::string color, ccode;
  std::string pre, post, xtr_esc, misc;
  double gvert = 1, ghorz = 1;  // correction factors
  double spare2 = 1;            // the plot scale as stored
};

// Reads record 1 of the settings table.
ActivePrinter load_active_printer(dos::Files& files);

}  // namespace plotprep
