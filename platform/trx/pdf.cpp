/*
 * Writes a PDF in one forward pass to a sink. The constructor writes the fixed objects and opens
 * the drawing's stream, add_ink appends to that stream, and finish closes it and adds what is
 * known only then: length, bounds, pages and cross-references. So the ink must all come before
 * finish, which is called once. A running byte count supplies the offsets for the cross-reference
 * table.
 */
#include "platform/trx/pdf.h"

#include "platform/dos/text.h"

namespace trx {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPenWidth = 0.012;  // inches on paper, whatever the scale

// Object numbers. Each page is followed by its content.
enum : size_t { kCatalog = 1, kPageTree, kFont, kDrawing, kInkLength, kInkBounds, kFirstPage };

// The first page is object 7 with its content in 8, the second is 9 with 10.
size_t page_object(size_t index) { return kFirstPage + 2 * index; }

std::string reference(size_t object) { return std::to_string(object) + " 0 R "; }

std::string dictionary(const std::string& entries) { return "<< " + entries + " >>"; }

// In plotter units.
double pen_width(const Tiling& tiling) {
  // The page matrix enlarges the pen along with the drawing, so the width is divided first. Where
  // an inch is drawn as 2, the pen is 0.006 inch in the drawing and 0.012 on paper.
  return kPenWidth * kUnitsPerInch / tiling.drawn_inch.across;
}

// The drawing's length and bounds are not known when it begins, so they are objects of their own.
std::string drawing_form() {
  // This is 1/1016, as an inch holds 1016 plotter units.
  const std::string inches_per_unit = "0.000984251968504 ";
  return dictionary("/Type /XObject /Subtype /Form /Length " + reference(kInkLength) + "/BBox " +
                    reference(kInkBounds) + "/Matrix [" + inches_per_unit + "0 0 " +
                    inches_per_unit + "0 0] /Resources " +
                    dictionary("/Font " + dictionary("/F1 " + reference(kFont))));
}

std::string page_tree(size_t pages) {
  std::string kids;
  for (size_t i = 0; i < pages; ++i) kids += reference(page_object(i));
  return dictionary("/Type /Pages /Count " + std::to_string(pages) + " /Kids [" + kids + "]");
}

// A sheet of 8.5 by 11 inches gets a MediaBox of 612 by 792 points.
std::string page(Extent sheet, size_t content) {
  return dictionary(
      "/Type /Page /Parent " + reference(kPageTree) + "/MediaBox [" +
      pdf_numbers({0, 0, sheet.across * kPointsPerInch, sheet.down * kPointsPerInch}) +
      "] /Contents " + reference(content) + "/Resources " +
      dictionary("/XObject " + dictionary("/Drawing " + reference(kDrawing))));
}

// The step from inches to plotter units is left to the drawing's own matrix, because one
// combined factor would lose digits that matter at the far end of a long piece.
std::string page_content(const Tiling& tiling, const Tile& tile) {
  const Extent from = tile.visible_from, to = tile.visible_to, inch = tiling.drawn_inch;
  // PDF measures upwards from the bottom left. This matrix flips that, so a point 1 inch down an
  // 11 inch sheet lands at 792 - 72 = 720 points.
  const std::string inches_from_top_left =
      pdf_numbers({kPointsPerInch, 0, 0, -kPointsPerInch, 0, tiling.sheet.down * kPointsPerInch});
  const std::string window =
      pdf_numbers({from.across, from.down, to.across - from.across, to.down - from.down});
  // The zeros on the diagonal swap the axes: the drawing's x runs down the sheet and its y across.
  const std::string placement = pdf_numbers(
      {0, inch.down, inch.across, 0, tile.drawing_origin.across, tile.drawing_origin.down});
  // The clip comes before the placement because the window is in sheet inches. Round caps let a
  // line of no length still show as a dot.
  return inches_from_top_left + "cm\n" + window + "re W n\n" + placement + "cm\n" +
         pdf_numbers({pen_width(tiling)}) + "w 1 J 1 j\n/Drawing Do";
}

}  // namespace

PdfWriter::PdfWriter(TextSink sink) : sink_(std::move(sink)) {
  write("%PDF-1.6\n%\xE2\xE3\xCF\xD3\n");
  // Asks viewers not to fit pages to the paper, which would spoil the scale.
  add_object(kCatalog, dictionary("/Type /Catalog /Pages " + reference(kPageTree) +
                                  "/ViewerPreferences " + dictionary("/PrintScaling /None")));
  add_object(
      kFont,
      dictionary("/Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding"));
  // The stream stays open for add_ink, so no other object may begin until finish has ended it.
  begin_object(kDrawing, drawing_form() + "\nstream\n");
}

void PdfWriter::add_ink(std::string_view content) {
  write(content);
  // Only the content counts towards the stream's length, not the line break before endstream.
  ink_size_ += content.size();
}

void PdfWriter::finish(const Bounds& drawing, const Tiling& tiling) {
  write("\nendstream\nendobj\n");
  add_object(kInkLength, std::to_string(ink_size_));
  // A stroke reaches half a pen width beyond its path, and the form's box clips, so the bounds
  // grow by a whole one.
  const Point pen = {pen_width(tiling), pen_width(tiling)};
  const Point low = drawing.low - pen, high = drawing.high + pen;
  add_object(kInkBounds, "[" + pdf_numbers({low.x, low.y, high.x, high.y}) + "]");
  add_object(kPageTree, page_tree(tiling.tiles.size()));
  for (size_t i = 0; i < tiling.tiles.size(); ++i)
    add_page(page_object(i), tiling, tiling.tiles[i]);
  add_cross_references();
}

void PdfWriter::write(std::string_view bytes) {
  sink_(bytes);
  // Offsets are right only if every byte passes through here.
  size_ += bytes.size();
}

void PdfWriter::begin_object(size_t number, const std::string& text) {
  offsets_[number] = size_;
  write(std::to_string(number) + " 0 obj\n" + text);
}

void PdfWriter::add_object(size_t number, const std::string& text) {
  begin_object(number, text + "\nendobj\n");
}

void PdfWriter::add_page(size_t number, const Tiling& tiling, const Tile& tile) {
  const std::string content = page_content(tiling, tile);
  add_object(number, page(tiling.sheet, number + 1));
  add_object(number + 1, dictionary("/Length " + std::to_string(content.size())) + "\nstream\n" +
                             content + "\nendstream");
}

void PdfWriter::add_cross_references() {
  // One more than the objects written, for the free entry 0. The table gives no object numbers, so
  // those in the map must run from 1 without gaps.
  const std::string count = std::to_string(offsets_.size() + 1);
  std::string table = "xref\n0 " + count + "\n0000000000 65535 f \n";
  for (const auto& [number, offset] : offsets_) {
    // Each entry must be exactly 20 bytes; offset 1234 becomes 0000001234.
    table += dos::pad_left(std::to_string(offset), 10, '0') + " 00000 n \n";
  }
  // The size is read before this write adds to it, so it is still the offset where the table
  // starts.
  write(table + "trailer\n" + dictionary("/Size " + count + " /Root " + reference(kCatalog)) +
        "\nstartxref\n" + std::to_string(size_) + "\n%%EOF\n");
}

}  // namespace trx
