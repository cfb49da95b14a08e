#include "platform/dos/ports.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <tuple>

#include "platform/dos/host_file.h"
#include "platform/dos/text.h"

namespace dos {
namespace {

constexpr std::string_view kPorts[] = {"LPT1", "LPT2", "COM1", "COM2", "COM3"};
constexpr std::string_view kFirstPrinter = "LPT1";
constexpr char kSpoolFolder[] = "spool";
constexpr size_t kJobNumberDigits = 4;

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

uint64_t last_job_number(const std::string& folder, const std::string& prefix) {
  uint32_t last = 0;
  for (const std::string& name : host::list_folder(folder).value_or(std::vector<std::string>())) {
    if (!name.starts_with(prefix)) continue;
    uint32_t number = 0;
    std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    last = std::max(last, number);
  }
  return last;
}

// False when the name is taken.
bool claim_name(const std::string& draft, const std::string& path) {
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  // Network file systems cannot rename in this way, but they can link.
  if ((errno == EINVAL || errno == ENOSYS) && link(draft.c_str(), path.c_str()) == 0) return true;
  if (errno != EEXIST) host::fail("create", path);
  return false;
}

// A job while it is being written: a hidden file, which never outlives this object.
struct Draft {
  std::string path;
  ~Draft() { unlink(path.c_str()); }
};

std::string send_to_folder(const std::string& folder, const std::string& port,
                           std::string_view extension, std::string_view job) {
  const std::string prefix = lower(port) + "-";
  const Draft draft{folder + "/." + prefix + std::to_string(getpid()) + ".part"};
  unlink(draft.path.c_str());  // left by a killed process that had the same number
  host::Descriptor created(
      open(draft.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE));
  if (!created.is_open()) host::fail("write to", folder);
  HostFile file(std::move(created), "to " + folder);
  file.write(0, job);
  file.sync();
  file.close();
  for (uint64_t number = last_job_number(folder, prefix) + 1;; ++number) {
    const std::string path = folder + "/" + prefix +
                             pad_left(std::to_string(number), kJobNumberDigits, '0') + "." +
                             std::string(extension);
    if (claim_name(draft.path, path)) return path;
  }
}

// A pipe that nobody reads fails after a moment, where a plain open would wait for ever.
host::Descriptor open_device(const std::string& path) {
  constexpr int kTries = 100, kMicrosecondsBetween = 20'000;
  for (int tries = 1;; ++tries) {
    host::Descriptor device(
        open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (device.is_open() && fcntl(device.number(), F_SETFL, 0) == 0) return device;
    if (errno != ENXIO || tries == kTries) host::fail("open", path);
    usleep(kMicrosecondsBetween);
  }
}

void send_to_device(const std::string& path, std::string_view job) {
  host::refuse_if_read_only(path, "open", path);
  host::Descriptor device = open_device(path);
  if (host::write_all(device.number(), job) && device.close()) return;
  const int reason = errno;
  std::ignore = truncate(path.c_str(), 0);  // a plain file can take half a job back
  errno = reason;
  host::fail("write to", path);
}

}  // namespace

bool is_port_name(std::string_view name) {
  const std::string port = upper(name);
  if (port == "PRN") return true;
  return port.size() == 4 && (port.starts_with("LPT") || port.starts_with("COM")) &&
         is_digit(port.back());
}

std::string send_to_port(std::string_view name, std::string_view extension, std::string_view job) {
  const std::string port = upper(equal_ignoring_case(name, "PRN") ? kFirstPrinter : name);
  const std::string path = port_path(port);
  struct stat facts;
  if (stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode)) {
    return send_to_folder(host::real_path(path).value_or(path), port, extension, job);
  }
  send_to_device(path, job);
  return path;
}

int parallel_port_count() { return std::max(1, highest_port_set("LPT")); }

int serial_port_count() { return highest_port_set("COM"); }

}  // namespace dos
