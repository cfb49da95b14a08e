#include "printer_setup/boxes.h"
#include "printer_setup/catalogue.h"
#include "printer_setup/list_area.h"
#include "printer_setup/screens.h"

namespace prnsetup {
namespace {

using store::DbfTable;

void BuildIndex(Setup& setup) {
  kit::Kit& kit = setup.kit;
  const Attribute attribute = setup.colours.ErrorAttr;
  const kit::SavedBox covered = kit.SaveBox({21, 9, 52, 12});
  DrawRaisedPanel(kit, {{21, 9, 51, 11}, attribute, attribute});
  kit.FastWriteAt("Indexing Printer Data", 10, 25, attribute);
  kit.screen().flush();
  setup.CatalogTable->CreateIndex(BrandIndexSlot, setup.index_file_name, CatalogEntry::brand,
                                  false);
  kit.RestoreBox(covered);
}

// An index gets its root only when it is closed. One without keys is what an interrupted run
// leaves, and it would hide every printer, so it counts as missing.
bool OpenIndexWithKeys(Setup& setup) {
  const auto found = setup.store.files.find(setup.index_file_name, dos::Search::kEveryEntry);
  if (!found || found->size == 0) return false;
  setup.CatalogTable->OpenIndex(BrandIndexSlot, setup.index_file_name, kBrandWidth, false);
  setup.CatalogTable->GoTop();
  return !setup.CatalogTable->Eof();
}

// From the current brand on, which stays current.
void DrawPage(DbfTable& catalog, ListArea& list) {
  list.Clear(kBlackOnGrey);
  int lines = 0;
  for (; lines < ListArea::kRows && !catalog.Eof(); catalog.Skip(1)) {
    list.Write(lines++, catalog.FieldGet(CatalogEntry::brand));
  }
  catalog.Skip(-lines);  // after running off the end, the walk comes back in from that end
}

// Stops at the first or the last brand, and then returns false.
bool SkipBrands(DbfTable& catalog, int count) {
  catalog.Skip(count);
  if (count > 0 && catalog.Eof()) {
    catalog.GoBottom();
    return false;
  }
  if (count < 0 && catalog.Bof()) {
    catalog.GoTop();
    return false;
  }
  return true;
}

// The index may be empty, or older than the catalogue.
bool IsOnRecord(const DbfTable& catalog) {
  return !catalog.Eof() && catalog.RecNo() >= 1 && catalog.RecNo() <= catalog.RecordCount();
}

// True when a brand was chosen; its first record is then current.
bool ChooseBrand(DbfTable& catalog, ListArea& list) {
  catalog.GoTop();
  DrawPage(catalog, list);
  for (;;) {
    const KeyWord key = list.ReadKey();
    if (key == screen::kEsc || key == screen::kLeft || key == screen::kRight) return false;
    if (key == screen::kEnter && IsOnRecord(catalog)) return true;
    if (key == screen::kDown || key == screen::kUp) {
      const int step = key == screen::kDown ? 1 : -1;
      if (SkipBrands(catalog, step)) list.MoveBar(step, catalog.FieldGet(CatalogEntry::brand));
    }
    if (key == screen::kPgDn || key == screen::kPgUp) {
      SkipBrands(catalog, key == screen::kPgDn ? ListArea::kPageStep : -ListArea::kPageStep);
      DrawPage(catalog, list);
    }
  }
}

}  // namespace

void BrandList(Setup& setup) {
  DbfTable& catalog = *setup.CatalogTable;
  StatusLine(setup, std::string("Select your printer brand, press <Enter> or ") + kEnterSymbol);
  setup.kit.FastWriteAt("Brand", 8, 48, setup.colours.FrameAttr);
  if (!OpenIndexWithKeys(setup)) BuildIndex(setup);

  ListArea list(setup);
  if (ChooseBrand(catalog, list)) {
    const kit::SavedBox covered = setup.kit.SaveBox(kAboveStatusLine);
    ModelList(setup, catalog.FieldGet(CatalogEntry::brand), catalog.RecNo());
    setup.kit.RestoreBox(covered);
  }
  setup.SaveSettings();
  catalog.CloseIndex(BrandIndexSlot);
}

}  // namespace prnsetup
