#pragma once

#include <set>
#include <string>

#include "platform/dos/files.h"

namespace trx {

struct Outcome {
  size_t pages;
  std::string destination;        // a host path
  std::set<std::string> skipped;  // HP-GL instructions that are missing from the pages
  bool cut_short;                 // a line or an arc of the design program's part lies on no sheet
};

// Prints what the command line asks for. Throws Refusal or dos::Error, and then leaves no job.
Outcome print_plot(std::string_view command_tail, dos::Files& files);

}  // namespace trx
