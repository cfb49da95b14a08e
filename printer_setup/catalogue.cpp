/*
 * Opens the table of known printers and turns its current record into settings of the active
 * printer. OpenCatalog has to run first, because CopyCatalogEntry reads whatever record
 * setup.CatalogTable stands on. The copy goes in layers: fixed defaults, fields taken over as they
 * are, values worked out from class and type, then one save.
 */
#include "printer_setup/catalogue.h"

#include "printer_setup/boxes.h"
#include "table_store/strings.h"

namespace prnsetup {
namespace {

constexpr std::string_view kOwnCatalog = "prtlist.dbf", kDiskCatalog = "B:prtlist.dbf";
constexpr int kExitWithoutCatalog = 2;

// No field here is also in kCopied, so neither loop overwrites the other. The 1.00 in f_p1_ghorz
// and f_p1_gvert drops the correction measured on the printer before.
constexpr struct {
  settings::FieldName field;
  std::string_view value;
} kDefaults[] = {
    {"f_p1_ccode", ""},     {"f_p1_pre", ""},       {"f_p1_post", ""},      {"p1_xtr_esc", ""},
    {"f_p1_width", "N"},    {"f_p1_ghorz", "1.00"}, {"f_p1_gvert", "1.00"}, {"f_p1_thorz", "1.00"},
    {"f_p1_tvert", "1.00"}, {"p1_spare2", "1.000"},
};

constexpr struct {
  settings::FieldName field;
  CatalogEntry::Field source;
} kCopied[] = {
    {"f_p1_name", CatalogEntry::brand},         {"f_p1_model", CatalogEntry::model},
    {"f_p1_class", CatalogEntry::device_class}, {"f_p1_simlr", CatalogEntry::simlr},
    {"f_p1_ptype", CatalogEntry::ptype},        {"f_p1_color", CatalogEntry::color},
    {"f_p1_numco", CatalogEntry::numco},        {"f_p1_gwidn", CatalogEntry::gwidn},
    {"f_p1_gwidw", CatalogEntry::gwidw},        {"f_p1_twidn", CatalogEntry::twidn},
    {"f_p1_twidw", CatalogEntry::twidw},        {"f_p1_len", CatalogEntry::len},
    {"f_p1_misc", CatalogEntry::misc},
};

bool Exists(Setup& setup, std::string_view name) {
  return setup.store.files.find(name, dos::Search::kEveryEntry).has_value();
}

void WaitForCatalogDisk(Setup& setup) {
  constexpr Box kBox = {33, 10, 46, 13};
  kit::Kit& kit = setup.kit;
  const kit::SavedBox covered = kit.SaveBox(kBox);
  // Looks before drawing, so a disk already in the drive brings no prompt. Esc throws; other keys
  // look again.
  while (!Exists(setup, kDiskCatalog)) {
    kit.RingBell();
    DrawPanel(kit, {kBox, kWhiteOnBlack, kWhiteOnBlack});
    WriteLines(kit, 11, 34, kWhiteOnBlack, {"Place Disk 2", " in Drive B "});
    kit.RingBell();
    if (kit.ReadKeyWord() == screen::kEsc) throw ProgramExit{kExitWithoutCatalog};
  }
  kit.RestoreBox(covered);
}

// "NO" gives T with 10 and 6, "PL" gives G with 0 and 0. The comparison is exact, so trailing
// blanks must be gone.
void DeriveFromClass(Setup& setup, std::string_view device_class) {
  const std::string_view mode = device_class == kClassWithoutGraphics ? "T" : "G";
  setup.Put("f_p1_text", mode);
  setup.Put("f_p1_mode", mode);
  const bool has_pitch = device_class != kClassWithoutPitch;
  setup.Put("f_p1_xcpi", has_pitch ? "10" : "0");
  setup.Put("f_p1_ylpi", has_pitch ? "6" : "0");
}

void DeriveFromType(Setup& setup, char first_letter) {
  if (store::CharSet("ILP").contains(first_letter)) setup.Put("f_p1_paper", "S");
  if (store::CharSet("CD").contains(first_letter)) setup.Put("f_p1_paper", "C");
  setup.Put("f_p1_pause", store::CharSet("IP").contains(first_letter) ? "Y" : "N");
}

}  // namespace

void OpenCatalog(Setup& setup) {
  const bool own = Exists(setup, kOwnCatalog);
  if (!own) WaitForCatalogDisk(setup);
  setup.CatalogTable = store::DbfTable::Open(setup.store, own ? kOwnCatalog : kDiskCatalog);
  // Fields are read by position up to misc, number 13, so a shorter table is refused before the
  // first read.
  if (setup.CatalogTable->FieldCount() < CatalogEntry::kFieldCount) {
    throw store::StoreError{store::kInvalidTableStructure};
  }
}

void CopyCatalogEntry(Setup& setup) {
  const store::DbfTable& catalog = *setup.CatalogTable;
  for (const auto& [field, value] : kDefaults) setup.Put(field, value);
  for (const auto& [field, source] : kCopied) setup.Put(field, catalog.FieldGet(source));
  DeriveFromClass(setup, store::TrimRight(catalog.FieldGet(CatalogEntry::device_class)));
  // Reads the type back from the settings, so it must follow the copy loop.
  DeriveFromType(setup, setup.Get("f_p1_ptype").front());
  setup.SaveSettings();
}

}  // namespace prnsetup
