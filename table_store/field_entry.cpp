#include "table_store/field_entry.h"

#include "table_store/dates.h"
#include "table_store/numbers.h"
#include "table_store/strings.h"

namespace store {
namespace {

constexpr double kLargestReal = 3.4e37;

using DateMember = int dos::Date::*;

// A two-digit part of a date: where it stands in YYYYMMDD, and its highest value.
struct DatePart {
  DateMember member;
  int offset;
  uint8_t highest;
};
constexpr DatePart kYear = {&dos::Date::year, 2, 99}, kMonth = {&dos::Date::month, 4, 12},
                   kDay = {&dos::Date::day, 6, 31};

struct DateFormat {
  int code;
  char separator;
  DatePart parts[3];
};
constexpr DateFormat kDateFormats[] = {
    {1, '/', {kDay, kMonth, kYear}}, {2, '.', {kDay, kMonth, kYear}},
    {3, '-', {kDay, kMonth, kYear}}, {4, '/', {kMonth, kDay, kYear}},
    {5, '/', {kDay, kMonth, kYear}}, {99, '.', {kYear, kMonth, kDay}},
};

const DateFormat* FindDateFormat(int code) {
  const auto found = std::ranges::find(kDateFormats, code, &DateFormat::code);
  return found == std::end(kDateFormats) ? nullptr : found;
}

// Two digits mean a year of the 1900s, unless they are those of a later year that was stored.
int FullYear(dos::Date entered, int stored_year) {
  const bool emptied = entered.month == 0 && entered.day == 0;
  const bool kept = stored_year >= 2000 && entered.year == stored_year % 100 && !emptied;
  return kept ? stored_year : kFirstYear + entered.year;
}

}  // namespace

void FieldEntry::SetDateFormat(int code) {
  if (FindDateFormat(code)) DateFormatCode = code;
}

void FieldEntry::SayField(const DbfTable& table, int field, int row, int column) {
  const std::string text = table.FieldGet(field);
  const char type = table.Field(field).type;
  if (type == 'C' || type == 'N') WriteAt(kit_, row, column, SayAttr, text);
  if (type == 'L') SayText(row, column, text.substr(0, 1));
  if (type == 'D') SayText(row, column, ShownDate(text));
}

void FieldEntry::GetField(DbfTable& table, int field, int row, int column) {
  const std::string text = table.FieldGet(field);
  const FieldDescriptor& descriptor = table.Field(field);
  switch (descriptor.type) {
    case 'C':
      return table.FieldPut(field, GetCharField(text, row, column));
    case 'N':
      return table.FieldPut(field, GetNumField(text, descriptor.decimals, row, column));
    case 'D':
      return table.FieldPut(field, GetDateField(text, row, column));
    case 'L':
      return table.FieldPut(field, GetLogicalField(text, row, column));
  }
}

std::string FieldEntry::GetCharField(std::string text, int row, int column) {
  const int width = Length(text);
  LastExitKey = EditString(text, width, column, row);
  WriteAt(kit_, row, column, SayAttr, PadRight(text, width));
  return text;
}

// A number followed by blanks, as FieldPut leaves it, opens as an empty entry. It is kept unless
// something is typed.
std::string FieldEntry::GetNumField(std::string_view text, int decimals, int row, int column) {
  const int width = Length(text);
  EntryDecimals = decimals;
  double value;
  if (decimals > 0) {
    value = ReadReal(text).value_or(0);
    LastExitKey = EditReal(value, 0, kLargestReal, width, column, row);
  } else {
    int32_t whole = ReadWhole(text).value_or(0);
    LastExitKey = EditLongInt(whole, -INT32_MAX, INT32_MAX, width, column, row);
    value = whole;
  }
  const bool kept = left_empty_ && text.ends_with(' ') && ReadReal(TrimRight(text));
  const std::string result = kept ? std::string(text) : WriteReal(value, width, decimals);
  WriteAt(kit_, row, column, SayAttr, result);
  return result;
}

std::string FieldEntry::GetDateField(std::string text, int row, int column) {
  const int stored_year = ReadDate(text).year;
  for (;;) {
    dos::Date date = ReadDate(text);
    if (date.year >= kFirstYear) date.year %= 100;  // an earlier one stays out of range
    int part_column = column;
    for (const DatePart& part : FindDateFormat(DateFormatCode)->parts) {
      auto value = static_cast<int16_t>(date.*part.member);
      LastExitKey = EditInteger(value, 0, part.highest, 2, part_column, row);
      date.*part.member = value;
      part_column += 3;
    }
    date.year = FullYear(date, stored_year);
    text = WriteDate(date);
    SayText(row, column, ShownDate(text));
    if (ValidDate(text)) return text;
    Beep(kit_);
  }
}

std::string FieldEntry::GetLogicalField(std::string text, int row, int column) {
  int choice = text.starts_with('Y') ? 1 : text.starts_with('N') ? 2 : 0;
  LastExitKey = EditChoice(choice, 'Y', 'N', column, row);
  const std::string letter = ChoiceText(choice, 'Y', 'N');
  SayText(row, column, letter);
  return text.replace(0, 1, letter);
}

std::string FieldEntry::ShownDate(std::string_view stored) const {
  const DateFormat& format = *FindDateFormat(DateFormatCode);
  std::string shown;
  for (const DatePart& part : format.parts) {
    if (!shown.empty()) shown += format.separator;
    shown += PadRight(stored, 8).substr(part.offset, 2);
  }
  return shown;
}

}  // namespace store
