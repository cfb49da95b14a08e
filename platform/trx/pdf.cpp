#include "platform/trx/pdf.h"

#include "platform/dos/text.h"

namespace trx {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPenWidth = 0.012;  // inches on paper, whatever the scale

// Object numbers. Each page is followed by its content.
enum : size_t { kCatalog = 1, kPageTree, kFont, kDrawing, kFirstPage };

std::string reference(size_t object) { return std::to_string(object) + " 0 R"; }

std::string numbers(std::initializer_list<double> values) {
  std::string text;
  for (const double value : values) append_pdf_number(text, value, 6);
  return text;
}

// Numbers the objects in the order in which they are added.
class PdfFile {
 public:
  explicit PdfFile(size_t expected_size) {
    bytes_.reserve(expected_size);
    bytes_ += "%PDF-1.6\n%\xE2\xE3\xCF\xD3\n";
  }

  void add_dictionary(const std::string& entries) {
    begin_object(entries);
    bytes_ += "endobj\n";
  }

  void add_stream(const std::string& entries, std::string_view content) {
    begin_object(entries + "/Length " + std::to_string(content.size()));
    bytes_.append("stream\n").append(content).append("\nendstream\nendobj\n");
  }

  std::string finish() {
    const std::string size = std::to_string(offsets_.size() + 1);
    const std::string table_offset = std::to_string(bytes_.size());
    bytes_ += "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (const size_t offset : offsets_) {
      bytes_ += dos::pad_left(std::to_string(offset), 10, '0') + " 00000 n \n";
    }
    bytes_ += "trailer\n<< /Size " + size + " /Root " + reference(kCatalog) + " >>\nstartxref\n" +
              table_offset + "\n%%EOF\n";
    return std::move(bytes_);
  }

 private:
  void begin_object(const std::string& entries) {
    offsets_.push_back(bytes_.size());
    bytes_ += std::to_string(offsets_.size()) + " 0 obj\n<< " + entries + " >>\n";
  }

  std::string bytes_;
  std::vector<size_t> offsets_;
};

std::string page_tree(const Tiling& tiling) {
  std::string kids;
  for (size_t i = 0; i < tiling.tiles.size(); ++i) kids += reference(kFirstPage + 2 * i) + " ";
  return "/Type /Pages /Count " + std::to_string(tiling.tiles.size()) + " /Kids [" + kids + "]";
}

std::string page(const Tiling& tiling, size_t content) {
  const Extent sheet = tiling.sheet;
  return "/Type /Page /Parent " + reference(kPageTree) + " /MediaBox [" +
         numbers({0, 0, sheet.across * kPointsPerInch, sheet.down * kPointsPerInch}) +
         "] /Resources << /XObject << /Drawing " + reference(kDrawing) + " >> >> /Contents " +
         reference(content);
}

// The step from inches to plotter units is left to the drawing's own matrix, because one
// combined factor would lose digits that matter at the far end of a long piece.
std::string page_content(const Tiling& tiling, const Tile& tile) {
  const Extent from = tile.visible_from, to = tile.visible_to, inch = tiling.drawn_inch;
  const std::string inches_from_top_left =
      numbers({kPointsPerInch, 0, 0, -kPointsPerInch, 0, tiling.sheet.down * kPointsPerInch});
  const std::string window =
      numbers({from.across, from.down, to.across - from.across, to.down - from.down});
  const std::string placement =
      numbers({0, inch.down, inch.across, 0, tile.drawing_origin.across, tile.drawing_origin.down});
  return inches_from_top_left + "cm\n" + window + "re W n\n" + placement + "cm\n/Drawing Do";
}

std::string drawing_form(const Bounds& bounds, double pen_width) {
  constexpr char kInchesPerUnit[] = "0.000984251968504 ";
  const Point low = bounds.low - Point{pen_width, pen_width};
  const Point high = bounds.high + Point{pen_width, pen_width};
  return "/Type /XObject /Subtype /Form /BBox [" + numbers({low.x, low.y, high.x, high.y}) +
         "] /Matrix [" + kInchesPerUnit + "0 0 " + kInchesPerUnit +
         "0 0] /Resources << /Font << /F1 " + reference(kFont) + " >> >> ";
}

}  // namespace

std::string make_pdf(Drawing drawing, const Tiling& tiling) {
  constexpr size_t kBytesPerPage = 600, kOtherBytes = 1000;
  const double pen_width = kPenWidth * kUnitsPerInch / tiling.drawn_inch.across;
  std::string ink = drawing.finish();
  ink.insert(0, numbers({pen_width}) + "w 1 J 1 j\n");

  PdfFile file(ink.size() + tiling.tiles.size() * kBytesPerPage + kOtherBytes);
  file.add_dictionary("/Type /Catalog /Pages " + reference(kPageTree) +
                      " /ViewerPreferences << /PrintScaling /None >>");
  file.add_dictionary(page_tree(tiling));
  file.add_dictionary("/Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding");
  file.add_stream(drawing_form(drawing.bounds(), pen_width), ink);
  for (size_t i = 0; i < tiling.tiles.size(); ++i) {
    file.add_dictionary(page(tiling, kFirstPage + 2 * i + 1));
    file.add_stream("", page_content(tiling, tiling.tiles[i]));
  }
  return file.finish();
}

}  // namespace trx
