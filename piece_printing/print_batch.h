#pragma once

#include "platform/dos/files.h"

namespace plotprep {

inline constexpr std::string_view kBatchName = "printp.bat";

// The batch file. It is emptied as soon as this object exists, so that a run which fails later on
// leaves nothing to print, and it is written whole or not at all.
class PrintBatch {
 public:
  explicit PrintBatch(dos::Files& files);

  // Writes and closes the batch. Only here does a failure to create it stop the run.
  void write_print_batch(std::string_view trx_command_line);

 private:
  dos::Files& files_;
  std::unique_ptr<dos::File> file_;
  std::string why_not_created_;
};

}  // namespace plotprep
