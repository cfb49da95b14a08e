#pragma once

#include "platform/dos/files.h"
#include "platform/dos/host.h"

namespace dos {

// A File on a host descriptor. `name` is for messages.
class HostFile final : public File {
 public:
  HostFile(host::Descriptor descriptor, std::string_view name)
      : descriptor_(std::move(descriptor)), name_(name) {}

  size_t read(int64_t offset, std::span<char> buffer) override;
  void write(int64_t offset, std::string_view bytes) override;
  int64_t size() override;
  void truncate(int64_t size) override;
  void sync() override;
  void close() override;

 private:
  host::Descriptor descriptor_;
  std::string name_;
};

}  // namespace dos
