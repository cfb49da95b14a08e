#pragma once

#include "platform/dos/text.h"

namespace data {

// The lines of a data source, but for empty ones and comments, which begin with "#".
inline std::vector<std::string_view> source_lines(std::string_view text) {
  std::vector<std::string_view> lines = dos::split(text, '\n');
  std::erase_if(lines, [](std::string_view line) { return line.empty() || line.starts_with('#'); });
  return lines;
}

}  // namespace data
