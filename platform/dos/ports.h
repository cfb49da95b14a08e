// The printer ports, each of which the environment maps to a folder, a device or a pipe.
#pragma once

#include "platform/dos/print_job.h"

namespace dos {

// LPT or COM and a digit, or PRN, in either case; whether the machine has that port or not.
bool is_port_name(std::string_view name);

// In a folder the job becomes a new numbered file with the extension. Throws Error.
std::unique_ptr<PrintJob> start_job(std::string_view port, std::string_view extension);

// The same for a job that is at hand in one piece. Returns the host path that received it.
std::string send_to_port(std::string_view port, std::string_view extension, std::string_view bytes);

// How many ports of each kind the machine has: up to the highest one that is set.
int parallel_port_count();
int serial_port_count();

}  // namespace dos
