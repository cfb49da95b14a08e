// This process and its children.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// Every main() begins with this. Returns the arguments after the program's name, and makes a
// closed pipe or a file size limit a failed write instead of the end of the process.
std::vector<std::string> start_program(int argc, char** argv);

// The arguments as one line, with a blank between each two.
std::string command_tail(std::span<const std::string> arguments);

// COMSPEC, or runbatch when that is unset.
std::string command_interpreter();

// What Machine::run does.
int run_child(std::string_view program, std::string_view tail);

// One line on the standard output or the standard error, with control codes made harmless.
void print_line(std::string_view text);
void print_error_line(std::string_view text);

}  // namespace dos
