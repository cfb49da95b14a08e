#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dos/date_time.h"

namespace dos {

enum class DisplayAdapter { kMonochrome, kCga, kEga, kMcga, kVga };

// The equipment word counts parallel ports in bits 14-15 and serial ports in bits 9-11.
inline constexpr int kParallelPortsShift = 14, kSerialPortsShift = 9;
constexpr int parallel_ports(uint16_t equipment) { return equipment >> kParallelPortsShift; }
constexpr int serial_ports(uint16_t equipment) { return equipment >> kSerialPortsShift & 7; }

// The clock, the machine's facts and its way of starting programs.
class Machine {
 public:
  virtual ~Machine() = default;

  virtual DateTime now();
  // 18.2 ticks a second since midnight.
  virtual uint32_t tick_count();
  virtual DisplayAdapter display_adapter() { return DisplayAdapter::kVga; }
  virtual uint16_t equipment_word();

  // Runs a program, named with or without ".exe", and returns its exit code (128 and the signal's
  // number when it was killed). Throws Error when it cannot be started. The tail is handed over
  // word by word in such a way that command_tail() gives it back exactly.
  virtual int run(std::string_view program, std::string_view tail);
};

}  // namespace dos
