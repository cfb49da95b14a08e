#include "printer_setup/setup.h"

#include "table_store/numbers.h"

namespace prnsetup {
namespace {

constexpr int kSettingsRecord = 1;

bool HasSettingsLayout(const store::DbfTable& table) {
  if (table.RecordCount() < kSettingsRecord || table.FieldCount() < settings::kFieldCount) {
    return false;
  }
  int number = 0;
  return std::ranges::all_of(settings::system_settings, [&](const settings::Field& field) {
    return table.Field(++number).width == field.width;
  });
}

}  // namespace

void Setup::ActivatePrinter(int number) {
  PrinterNo = number;
  PrinterBase = number == 2 ? settings::kPrinter2Base : 0;
  Put("f_p_prim", store::LongToStr(number));
}

void Setup::OpenSettings() {
  SysTable = store::DbfTable::Open(store, settings::kFileName);
  if (!HasSettingsLayout(*SysTable)) throw store::StoreError{store::kInvalidTableStructure};
  SysTable->GotoRecord(kSettingsRecord);
}

void Setup::SaveSettings() { SysTable->WriteRecord(kSettingsRecord); }

void Setup::SaveAndCloseSettings() {
  SysTable->WriteAndRelease(kSettingsRecord);
  SysTable->Close();
}

}  // namespace prnsetup
