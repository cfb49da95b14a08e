#include "platform/kit/exec.h"

#include "platform/dos/error.h"
#include "platform/dos/process.h"

namespace kit {

int ExecProgram(Kit& kit, dos::Machine& machine, std::string_view command_line, Via via) {
  kit.screen().hand_over();
  try {
    if (via == Via::kCommandInterpreter) {
      return machine.run(dos::command_interpreter(), "/C " + std::string(command_line));
    }
    const std::string_view program = command_line.substr(0, command_line.find(' '));
    return machine.run(program, command_line.substr(program.size()));
  } catch (const dos::Error& error) {
    return -error.number();
  }
}

}  // namespace kit
