/*
 * Builds one string of bytes from the source lines and carries out each mark between angle
 * brackets as it is met. Offsets count the bytes collected so far, over all lines.
 */
#include "data/tools/plot_text.h"

#include <stdexcept>

#include "data/tools/source_lines.h"

namespace data {
namespace {

// AT can pad but not go back: after 5 bytes, "AT 8" adds three blanks, while "AT 3" ends in the
// error, as an unknown mark does.
void apply_mark(const std::string& mark, std::string& bytes) {
  if (mark == "ETX" || mark == "EOT") {
    bytes += mark == "ETX" ? '\x03' : '\x04';
  } else if (mark.starts_with("AT ") && std::stoul(mark.substr(3)) >= bytes.size()) {
    bytes.resize(std::stoul(mark.substr(3)), ' ');
  } else {
    throw std::runtime_error("cannot place <" + mark + "> at " + std::to_string(bytes.size()));
  }
}

}  // namespace

std::string plot_from_text(std::string_view text) {
  std::string bytes;
  for (std::string_view line : source_lines(text)) {
    for (size_t open; (open = line.find('<')) != line.npos;) {
      const size_t close = line.find('>', open);
      if (close == line.npos) throw std::runtime_error("no > in " + std::string(line));
      // The text before the mark goes in first, because AT compares its offset with the size.
      bytes += line.substr(0, open);
      apply_mark(std::string(line.substr(open + 1, close - open - 1)), bytes);
      line.remove_prefix(close + 1);
    }
    bytes += line;
  }
  return bytes;
}

}  // namespace data
