#pragma once

#include <stdexcept>

namespace trx {

// Why nothing can be printed, in words for the user.
struct Refusal : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace trx
