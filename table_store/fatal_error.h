#pragma once

#include <functional>

#include "platform/kit/kit.h"
#include "table_store/store_error.h"

namespace store {

inline constexpr int kFatalExitCode = 1;

// The fatal-error screen. It waits for a key, leaves that key unread, and clears the screen.
void FatalError(kit::Kit& kit, const StoreError& error);

// Runs a program and returns its exit code. A failure of the store or of a file operation in it
// ends on the fatal-error screen, with kFatalExitCode.
int FatalErrorHandler(kit::Kit& kit, const std::function<int()>& program);

}  // namespace store
