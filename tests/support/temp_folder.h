#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Runs a test in an empty folder of its own, with no drive or port mapped.
class InTempFolder : public testing::Test {
 protected:
  InTempFolder();
  ~InTempFolder() override;

  fs::path folder;
};

std::string read_file(const fs::path& path);
// Makes the folders on the way.
void write_file(const fs::path& path, std::string_view bytes);
// Sorted.
std::vector<std::string> names_in(const fs::path& folder);
void make_read_only(const fs::path& path);
int count_of(std::string_view part, std::string_view text);

}  // namespace test
