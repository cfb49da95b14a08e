#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dos/machine.h"

namespace test {

// A machine whose clock stands still, and which only notes the programs that it is asked to run.
struct FixedMachine : dos::Machine {
  dos::DateTime moment = {{2024, 3, 15}, {9, 41, 37}};
  std::vector<std::string> commands;
  std::function<int(const std::string&)> exit_code_of = [](const std::string&) { return 0; };

  dos::DateTime now() override { return moment; }
  uint32_t tick_count() override { return 0x10000 + 12345; }
  int run(std::string_view program, std::string_view tail) override {
    return exit_code_of(commands.emplace_back(std::string(program) + "|" + std::string(tail)));
  }
};

}  // namespace test
