// The printer ports, each of which the environment maps to a folder, a device or a pipe.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// LPT or COM and a digit, or PRN, in either case; whether the machine has that port or not.
bool is_port_name(std::string_view name);

// Sends one whole job and returns the host path that received it. In a folder the job becomes a
// new numbered file with the extension. Throws Error, and then leaves no file behind.
std::string send_to_port(std::string_view port, std::string_view extension, std::string_view job);

// How many ports of each kind the machine has: up to the highest one that is set.
int parallel_port_count();
int serial_port_count();

}  // namespace dos
