/*
 * Writes the batch file that starts the driver. The constructor creates the file and keeps the
 * reason if that fails; write_print_batch then reports it or stores the text.
 */
#include "piece_printing/print_batch.h"

#include "piece_printing/file_edit.h"
#include "piece_printing/run_end.h"
#include "piece_printing/text_rules.h"
#include "piece_printing/version.h"

namespace plotprep {
namespace {

// Exit code 1 of the driver, and no other, shows the batch and waits for a key.
std::string batch_text(std::string_view trx_command_line) {
  // IF ERRORLEVEL n holds for n and above, so two tests are needed to single out 1: a code of 3
  // leaves at the first, 0 at the second.
  const std::string lines[] = {
      "@ECHO OFF",
      "CLS",
      trim_both(trx_command_line),
      "IF ERRORLEVEL 2 GOTO NOPAUSE",
      "IF NOT ERRORLEVEL 1 GOTO NOPAUSE",
      "ECHO WRITE DOWN SCREEN MESSAGE; " + version_text() + " CALL BRINWELL TECH SUPPORT",
      "TYPE PRINTP.BAT",
      "PAUSE",
      ":NOPAUSE",
      "ECHO ON",
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

PrintBatch::PrintBatch(dos::Files& files) : files_(files) {
  try {
    file_ = files.create(kBatchName);
  } catch (const dos::Error& error) {
    why_not_created_ = error.what();
  }
}

void PrintBatch::write_print_batch(std::string_view trx_command_line) {
  if (!file_) throw RuntimeError(kBatchNotCreated, why_not_created_);
  // The file is handed over here, so one object can write one batch.
  edit_and_close(files_, kBatchName, std::move(file_), {{0, batch_text(trx_command_line)}});
}

}  // namespace plotprep
