#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace dos {

// Output that arrives whole or not at all: without finish(), nothing of it remains. Every
// operation that fails throws Error.
class PrintJob {
 public:
  virtual ~PrintJob() = default;

  virtual void write(std::string_view bytes) = 0;
  // Returns the host path that received the job.
  virtual std::string finish() = 0;
};

// These take host paths.

// A new file in the folder, named by the prefix, the next number and the suffix.
std::unique_ptr<PrintJob> job_for_folder(const std::string& folder, const std::string& prefix,
                                         const std::string& suffix);
// A file that replaces any earlier one.
std::unique_ptr<PrintJob> job_for_file(const std::string& path);
// A device, a pipe or a file that exists. The job waits in memory until it is whole.
std::unique_ptr<PrintJob> job_for_device(const std::string& path);

}  // namespace dos
