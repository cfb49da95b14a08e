#include "table_store/fatal_error.h"

#include "table_store/direct_screen.h"
#include "table_store/line_editor.h"
#include "table_store/strings.h"

namespace store {
namespace {

constexpr struct {
  int code;
  std::string_view text;
} kMessages[] = {
    {1, "Invalid DOS FUNCTION code !"},
    {2, "File not found ! "},
    {3, "Path not found !"},
    {4, "Too many open files !"},
    {5, "File access denied !"},
    {6, "Invalid file handle !"},
    {8, "Not enough memory !"},
    {9, "Too many open indexes !"},
    {12, "Invalid file access code !"},
    {15, "Invalid drive number !"},
    {16, "Cannot remove current directory !"},
    {17, "Cannot rename across drives !"},
    {100, "Disk read error !"},
    {101, "Disk write error !"},
    {102, "File not assigned !"},
    {103, "File not open !"},
    {104, "File not open for input !"},
    {105, "File not open for output !"},
    {106, "Invalid numeric format !"},
    {200, "Division by zero !"},
    {201, "Range check error !"},
    {202, "Stack overflow error !"},
    {203, "Heap overflow error !"},
    {204, "Invalid pointer operation !"},
    {1000, "Record size is greater than 4000 chars !"},
    {1002, "Specified Index Key Length is greater than 254 chars !"},
    {1003, "Invalid DBF File structure !"},
    {1004, "Index File created with different key size !"},
    {1005, "Not enough memory for index page stack !"},
};

std::string MessageFor(const StoreError& error) {
  std::string message;
  for (const auto& known : kMessages) {
    if (known.code == error.ErrorCode) message = known.text;
  }
  if (error.ErrorCode == dos::kFileNotFound) {
    const bool named = !TrimRight(error.ErrorFileName).empty();
    message += IfStr(named, " -- > " + UpperCase(error.ErrorFileName), "");
  }
  return message.substr(0, screen::kColumns);
}

void ClearToWhiteOnBlack(Kit& kit) {
  SetColor(kit, 15, 0);
  kit.ClearBox(kit::kWholeScreen, kit.CurrentAttr);
}

}  // namespace

void FatalError(Kit& kit, const StoreError& error) {
  ClearToWhiteOnBlack(kit);
  Beep(kit);
  Beep(kit);
  WriteCentered(kit, 10, kit.CurrentAttr, "FATAL ERROR !");
  WriteCentered(kit, 12, kit.CurrentAttr, MessageFor(error));
  HideCursor(kit);
  WriteCentered(kit, 14, kit.CurrentAttr, "   Press <spacebar> to continue....");
  while (!kit.KeyWaiting()) continue;
  ClearToWhiteOnBlack(kit);
}

int FatalErrorHandler(Kit& kit, const std::function<int()>& program) {
  try {
    return program();
  } catch (const StoreError& error) {
    FatalError(kit, error);
  } catch (const dos::Error& error) {
    FatalError(kit, {error.number()});
  } catch (const std::bad_alloc&) {
    FatalError(kit, {dos::kNotEnoughMemory});
  }
  return kFatalExitCode;
}

}  // namespace store
