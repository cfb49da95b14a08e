#pragma once

#include <initializer_list>

#include "platform/dos/files.h"

namespace plotprep {

struct Edit {
  int64_t offset;
  std::string_view bytes;
};

// Makes each edit with one write and closes the file, which is open under `name`. If any of that
// fails, the file gets its former content back and the error goes on to the caller.
void edit_and_close(dos::Files& files, std::string_view name, std::unique_ptr<dos::File> file,
                    std::initializer_list<Edit> edits);

}  // namespace plotprep
