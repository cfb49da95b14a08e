/*
 * Gives each test a fresh current folder and clean environment variables, and offers small helpers
 * for files. The folder and the variables belong to the whole process, so tests cannot share a
 * process at the same time.
 */
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace test {

InTempFolder::InTempFolder() {
  std::string pattern = fs::temp_directory_path() / "vm2 test.XXXXXX";
  // mkdtemp puts the real name into pattern in place of the X's.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  // Links in the path are resolved, so that folder has the form that current_path() reports.
  folder = fs::canonical(pattern);
  fs::current_path(folder);
  for (const char* port : {"VM2_LPT1", "VM2_LPT2", "VM2_COM1", "VM2_COM2", "VM2_COM3"}) {
    unsetenv(port);
  }
  for (char drive = 'A'; drive <= 'Z'; ++drive)
    unsetenv((std::string("VM2_DRIVE_") + drive).c_str());
  unsetenv("COMSPEC");
}

InTempFolder::~InTempFolder() {
  // Step out first, since some systems refuse to remove the current folder.
  fs::current_path(folder.parent_path());
  std::error_code ignored;  // a shell that is being ended may still write there
  fs::remove_all(folder, ignored);
}

std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void write_file(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  fs::remove(path);  // emptying a file makes some file systems wait for the disk
  // The flush brings a failed write to light while the stream can still be asked.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

void make_read_only(const fs::path& path) { fs::permissions(path, fs::perms::owner_read); }

int count_of(std::string_view part, std::string_view text) {
  int count = 0;
  // Matches do not overlap: "aa" occurs once in "aaa". The part must not be empty, or the position
  // would stand still.
  for (size_t at = 0; (at = text.find(part, at)) != text.npos; at += part.size()) ++count;
  return count;
}

}  // namespace test
