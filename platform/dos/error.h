#pragma once

#include <stdexcept>
#include <string>

namespace dos {

inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kNotEnoughMemory = 8;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kNotSameDevice = 17;
inline constexpr int kNotReady = 21;
inline constexpr int kGeneralFailure = 31;
inline constexpr int kDiskFull = 39;

// A refused or failed request: its DOS error number, and the cause in plain words.
class Error : public std::runtime_error {
 public:
  Error(int number, const std::string& cause) : std::runtime_error(cause), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace dos
