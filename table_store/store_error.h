#pragma once

#include <string>

#include "platform/dos/error.h"

namespace store {

// The numbers that the store raises itself; the others are DOS error numbers.
enum FatalErrorCode {
  kDiskReadError = 100,
  kDiskWriteError = 101,
  kFileNotOpen = 103,
  kRangeCheckError = 201,
  kNoRecordBuffer = 204,
  kKeyTooLong = 1002,
  kInvalidTableStructure = 1003,
  kDifferentKeySize = 1004,
  kNoMemoryForPageCache = 1005,
};

// The store's one way of failing. It is thrown, and ends the program in FatalErrorHandler.
struct StoreError {
  int ErrorCode;
  std::string ErrorFileName = "";  // only of a table that could not be opened
};

// Stands for the number that the operating system gave.
inline constexpr int kSystemErrorCode = 0;

// Runs a file operation, and turns its failure into a StoreError with that code.
template <typename Operation>
auto Checked(int code, Operation operation) {
  try {
    return operation();
  } catch (const dos::Error& error) {
    throw StoreError{code == kSystemErrorCode ? error.number() : code};
  }
}

}  // namespace store
