#include "platform/dos/machine.h"

#include "platform/dos/ports.h"
#include "platform/dos/process.h"

namespace dos {

DateTime Machine::now() { return local_date_time(std::time(nullptr)); }

uint32_t Machine::tick_count() {
  const Time time = now().time;
  return ((time.hour * 60 + time.minute) * 60 + time.second) * 182 / 10;
}

uint16_t Machine::equipment_word() {
  return static_cast<uint16_t>(parallel_port_count() << kParallelPortsShift |
                               serial_port_count() << kSerialPortsShift);
}

int Machine::run(std::string_view program, std::string_view tail) {
  return run_child(program, tail);
}

}  // namespace dos
