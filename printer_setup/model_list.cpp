#include "printer_setup/boxes.h"
#include "printer_setup/catalogue.h"
#include "printer_setup/list_area.h"
#include "printer_setup/screens.h"
#include "table_store/strings.h"

namespace prnsetup {
namespace {

// The catalogue's records of one brand, which follow each other in record order.
class Models {
 public:
  Models(store::DbfTable& catalog, const std::string& brand, int32_t record)
      : catalog_(catalog), brand_(brand) {
    catalog.SetOrder(store::DbfTable::kNaturalOrder);
    catalog.GotoRecord(record);
  }

  std::string Current() const { return catalog_.FieldGet(CatalogEntry::model); }

  // Moves so many records, or as far short of that as it takes to be on the brand. False when that
  // is no move at all.
  bool Move(int count) {
    const int32_t start = catalog_.RecNo();
    catalog_.Skip(count);
    while (catalog_.RecNo() != start && !IsOnBrand()) catalog_.Skip(count > 0 ? -1 : 1);
    return catalog_.RecNo() != start;
  }

  // From the current model on, which stays current.
  void DrawPage(ListArea& list, Attribute background) {
    list.Clear(background);
    int lines = 0;
    for (; lines < ListArea::kRows && IsOnBrand(); catalog_.Skip(1)) list.Write(lines++, Current());
    catalog_.Skip(-lines);
  }

 private:
  bool IsOnBrand() const {
    return catalog_.RecNo() >= 1 && !catalog_.Eof() &&
           catalog_.FieldGet(CatalogEntry::brand) == brand_;
  }

  store::DbfTable& catalog_;
  const std::string& brand_;
};

}  // namespace

void ModelList(Setup& setup, const std::string& brand, int32_t record) {
  const AttributeSet& colours = setup.colours;
  setup.kit.FastWriteAt("Press <Esc> or Left Arrow when finished selecting printer    ", kStatusRow,
                        13, colours.StatusAttr);
  setup.kit.FastWriteAt("\xB4" + store::Replicate(kThinLine, 17), 8, 35, colours.FrameAttr);
  setup.kit.FastWriteAt(store::TrimRight(brand), 8, 36, colours.FrameAttr);

  Models models(*setup.CatalogTable, brand, record);
  ListArea list(setup);
  models.DrawPage(list, colours.ListAttr);
  for (;;) {
    const KeyWord key = list.ReadKey();
    if (key == screen::kEnter) return CopyCatalogEntry(setup);
    if (key == screen::kEsc || key == screen::kLeft) return;
    if (key == screen::kDown && models.Move(1)) list.MoveBar(1, models.Current());
    if (key == screen::kUp && models.Move(-1)) list.MoveBar(-1, models.Current());
    if (key == screen::kPgDn || key == screen::kPgUp) {
      models.Move(key == screen::kPgDn ? ListArea::kPageStep : -ListArea::kPageStep);
      models.DrawPage(list, colours.ListAttr);
    }
  }
}

}  // namespace prnsetup
