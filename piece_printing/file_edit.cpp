/*
 * Applies several edits to a file as one change. The size and the bytes about to be covered are
 * saved first, and after an error the file is opened again by name and they are put back.
 */
#include "piece_printing/file_edit.h"

#include <vector>

namespace plotprep {
namespace {

struct FormerContent {
  int64_t size;
  std::vector<std::pair<int64_t, std::string>> overwritten;
};

void put_back(dos::File& file, const FormerContent& former) {
  // This removes what the edits added beyond the former end.
  file.truncate(former.size);
  for (const auto& [offset, bytes] : former.overwritten) file.write(offset, bytes);
  file.close();
}

}  // namespace

void edit_and_close(dos::Files& files, std::string_view name, std::unique_ptr<dos::File> file,
                    std::initializer_list<Edit> edits) {
  FormerContent former{file->size(), {}};
  for (const Edit& edit : edits) {
    // Everything is read before the first write, so even overlapping edits save the original
    // bytes.
    former.overwritten.emplace_back(edit.offset, file->read_text(edit.offset, edit.bytes.size()));
  }
  try {
    for (const Edit& edit : edits) file->write(edit.offset, edit.bytes);
    file->close();
  } catch (const dos::Error& error) {
    try {
      put_back(*files.open(name, dos::Access::kReadWrite), former);  // a failed close has closed it
    } catch (const dos::Error&) {
      throw dos::Error(error.number(), std::string(error.what()) + ", nor take the change back");
    }
    throw;
  }
}

}  // namespace plotprep
