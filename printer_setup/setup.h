#pragma once

#include "piece_printing/settings_layout.h"
#include "table_store/field_entry.h"

namespace prnsetup {

using kit::Attribute;
using kit::Box;
using kit::KeyWord;

// The attributes that differ between a colour and a monochrome display.
struct AttributeSet {
  Attribute StatusAttr, FrameAttr, BarAttr, HotAttr, ErrorAttr, ListBarAttr, ListAttr;
};
inline constexpr AttributeSet kColourSet = {0x1F, 0x7F, 0x3E, 0x7E, 0x4F, 0x2F, 0x30};
inline constexpr AttributeSet kMonochromeSet = {0x0F, 0x70, 0x0F, 0x0F, 0x0F, 0x0F, 0x70};

// And those that do not.
inline constexpr Attribute kBlackOnGrey = 0x70, kWhiteOnGrey = 0x7F, kWhiteOnBlack = 0x0F;
inline constexpr Attribute kInvisible = 0x77, kShadow = 0x00;

enum class State { kSelectPrinter = 1, kMainMenu = 2, kQuit = 10 };

inline constexpr int BrandIndexSlot = 1;

// The rows of the port list.
inline constexpr std::string_view PortTexts[] = {"LPT1", "",     "LPT2", "",    "COM1",
                                                 "",     "COM2", "",     "COM3"};

// Thrown to end the program at once, with nothing written to the tables.
struct ProgramExit {
  int code;
};

// What all screens of prnsetup share.
struct Setup {
  kit::Kit& kit;
  store::Store& store;
  AttributeSet colours;
  std::string index_file_name;
  store::FieldEntry entry{kit};

  // The record buffer of SysTable is the working copy of the settings.
  std::unique_ptr<store::DbfTable> SysTable = nullptr, CatalogTable = nullptr;
  int PrinterNo = 1;
  int PrinterBase = 0;
  State ScreenState = State::kSelectPrinter;
  bool QuitRequested = false;

  // A field of printer 1 stands for that of the active printer.
  int FieldNumber(settings::FieldName field) const { return field.number(PrinterBase); }
  std::string Get(settings::FieldName field) const {
    return SysTable->FieldGet(FieldNumber(field));
  }
  void Put(settings::FieldName field, std::string_view text) {
    SysTable->FieldPut(FieldNumber(field), text);
  }
  void ActivatePrinter(int number);

  // Opens SysTable and reads the settings. Fields are used by position, so a table of another
  // layout is a fatal error.
  void OpenSettings();
  void SaveSettings();
  void SaveAndCloseSettings();
};

}  // namespace prnsetup
