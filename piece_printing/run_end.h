// The ways in which a run of plotprep ends early. Both are thrown, and prepare_piece_plot turns
// them into the exit code; open files release themselves on the way.
#pragma once

#include "platform/dos/error.h"

namespace plotprep {

enum ExitCode {
  exit_ok = 0,
  exit_not_a_plot_file = 1,
  exit_missing_input = 2,
  exit_runtime_error = 3,
  exit_not_registered = 4,  // the piece and the batch are complete, so a caller can still print
};

// A stop whose message is on the screen already.
struct RunStopped {
  ExitCode code;
};

[[noreturn]] inline void exit_program(ExitCode code) { throw RunStopped{code}; }

// A fatal run-time error: a DOS error number, or one of plotprep's own from 256 on.
using RuntimeError = dos::Error;

inline constexpr int kTableHeaderUnreadable = 256;
inline constexpr int kNotATable = 257;
inline constexpr int kTableRefused = 261;
inline constexpr int kDivisionByZero = 262;
inline constexpr int kTableOpenAlready = 289;
inline constexpr int kFieldWidthDiffers = 290;
inline constexpr int kFieldMissing = 291;
inline constexpr int kTableNotWritten = 294;
inline constexpr int kTableNotOpened = 302;
inline constexpr int kTextTooLong = 303;
inline constexpr int kBatchNotCreated = 304;
inline constexpr int kLineBreakInCommand = 305;
inline constexpr int kDrawingTooLarge = 306;

}  // namespace plotprep
