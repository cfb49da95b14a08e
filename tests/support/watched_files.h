#pragma once

#include <functional>

#include "platform/dos/files.h"

namespace test {

// The real files, with a hook before each operation. The hook gets, say, "write FRONT.PLT", and
// makes the operation fail by returning false. A failing write stores half of its bytes.
class WatchedFiles : public dos::Files {
 public:
  std::function<bool(const std::string&)> allow = [](const std::string&) { return true; };
  bool has_links = true;

  std::unique_ptr<dos::File> open(std::string_view name, dos::Access access) override;
  std::unique_ptr<dos::File> create(std::string_view name) override;
  std::unique_ptr<dos::File> create_like(std::string_view name, std::string_view model) override;
  void remove(std::string_view name) override;
  void rename(std::string_view from, std::string_view to) override;
  bool link(std::string_view existing, std::string_view name) override;

  // Throws dos::Error unless the hook allows the operation.
  void check(std::string_view operation, std::string_view name);
};

}  // namespace test
