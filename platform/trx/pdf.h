#pragma once

#include <map>

#include "platform/trx/drawing.h"
#include "platform/trx/tiling.h"

namespace trx {

// Writes a PDF from front to back, so that memory does not grow with the drawing. The drawing is
// stored once, and every page refers to it.
class PdfWriter {
 public:
  explicit PdfWriter(TextSink sink);

  // The next piece of the drawing's content.
  void add_ink(std::string_view content);
  // Ends the drawing, and adds a page for each tile.
  void finish(const Bounds& drawing, const Tiling& tiling);

 private:
  void write(std::string_view bytes);
  void begin_object(size_t number, const std::string& text);
  void add_object(size_t number, const std::string& text);
  void add_page(size_t number, const Tiling& tiling, const Tile& tile);
  void add_cross_references();

  TextSink sink_;
  size_t size_ = 0, ink_size_ = 0;
  std::map<size_t, size_t> offsets_;  // by object number
};

}  // namespace trx
