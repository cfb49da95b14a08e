#include "platform/dos/ports.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/error.h"
#include "platform/dos/host.h"
#include "platform/dos/text.h"

namespace dos {
namespace {

constexpr std::string_view kPorts[] = {"LPT1", "LPT2", "COM1", "COM2", "COM3"};
constexpr std::string_view kFirstPrinter = "LPT1";
constexpr char kSpoolFolder[] = "spool";

std::optional<std::string> port_setting(std::string_view port) {
  if (std::ranges::find(kPorts, port) == std::end(kPorts)) return std::nullopt;
  return host::setting("VM2_" + std::string(port));
}

int highest_port_set(std::string_view kind) {
  int highest = 0;
  for (const std::string_view port : kPorts) {
    if (port.starts_with(kind) && port_setting(port)) highest = port.back() - '0';
  }
  return highest;
}

std::string port_path(const std::string& port) {
  if (const auto path = port_setting(port)) return *path;
  if (port != kFirstPrinter) throw Error(kNotReady, "There is no port " + port);
  if (mkdir(kSpoolFolder, ACCESSPERMS) != 0 && errno != EEXIST) host::fail("create", kSpoolFolder);
  return std::string(kSpoolFolder) + "/";  // so that a file of that name is no port
}

}  // namespace

bool is_port_name(std::string_view name) {
  const std::string port = upper(name);
  if (port == "PRN") return true;
  return port.size() == 4 && (port.starts_with("LPT") || port.starts_with("COM")) &&
         is_digit(port.back());
}

std::unique_ptr<PrintJob> start_job(std::string_view name, std::string_view extension) {
  const std::string port = upper(equal_ignoring_case(name, "PRN") ? kFirstPrinter : name);
  const std::string path = port_path(port);
  if (!host::is_folder(path)) return job_for_device(path);
  return job_for_folder(path, lower(port) + "-", "." + std::string(extension));
}

std::string send_to_port(std::string_view port, std::string_view extension,
                         std::string_view bytes) {
  const std::unique_ptr<PrintJob> job = start_job(port, extension);
  job->write(bytes);
  return job->finish();
}

int parallel_port_count() { return std::max(1, highest_port_set("LPT")); }

int serial_port_count() { return highest_port_set("COM"); }

}  // namespace dos
