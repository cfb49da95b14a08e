/*
 * Turns readable text into the bytes of a table file: header, field descriptors, records and end
 * mark. Both the settings and the general table are first brought into a list of fields and a list
 * of records, which make_table then lays out. Values belong to fields by position, so both lists
 * must have the same order.
 */
#include "data/tools/table_text.h"

#include <sstream>

#include "data/tools/source_lines.h"
#include "piece_printing/settings_layout.h"

namespace data {
namespace {

using table_form::FieldDescriptor;

Record columns_of(std::string_view line, char separator) {
  Record columns;
  for (const std::string_view column : dos::split(line, separator)) {
    columns.emplace_back(dos::strip(column));
  }
  return columns;
}

// A record is one blank followed by each value padded to its field's width, so widths 3 and 5 give
// 9 bytes. Values missing at the end become blanks, while a surplus or overlong value is refused
// rather than cut.
std::string encode_record(const std::vector<FieldDescriptor>& fields, Record record) {
  if (record.size() > fields.size()) throw std::runtime_error("too many values: " + record.front());
  record.resize(fields.size());
  std::string bytes = " ";
  for (size_t i = 0; i < fields.size(); ++i) {
    if (std::ssize(record[i]) > fields[i].width) throw std::runtime_error("too long: " + record[i]);
    bytes += record[i] + std::string(fields[i].width - record[i].size(), ' ');
  }
  return bytes;
}

}  // namespace

std::string make_table(const std::vector<FieldDescriptor>& fields,
                       const std::vector<Record>& records) {
  // The header's place is held by zero bytes, since it states a length that is known only once the
  // descriptors have been added.
  std::string bytes(table_form::kHeaderSize, '\0');
  for (const FieldDescriptor& field : fields) bytes += table_form::encode_descriptor(field);
  bytes += table_form::kDescriptorsEnd;

  table_form::Header header;
  header.set_date(2000, 1, 1);  // fixed, so that every build makes the same bytes
  header.set_record_count(std::ssize(records));
  // The empty record is encoded only to be measured, as all records have the same length.
  header.set_lengths(static_cast<int>(bytes.size()),
                     static_cast<int>(encode_record(fields, {}).size()));
  bytes.replace(0, table_form::kHeaderSize, header.text());

  for (const Record& record : records) bytes += encode_record(fields, record);
  return bytes + table_form::kEndMark;
}

std::string make_settings(const Values& values) {
  Values unused = values;
  std::vector<FieldDescriptor> fields;
  Record record;
  for (const settings::Field& field : settings::system_settings) {
    fields.push_back({dos::upper(field.name), field.type, field.width, field.decimals});
    // Each value found is taken out of the copy, so what remains after the loop matched no field.
    const auto value = unused.extract(std::string(field.name));
    record.push_back(value ? value.mapped() : "");
  }
  if (!unused.empty()) throw std::runtime_error("no such setting: " + unused.begin()->first);
  return make_table(fields, {record});
}

std::string table_from_text(std::string_view text) {
  std::vector<Record> records;
  for (const std::string_view line : source_lines(text)) records.push_back(columns_of(line, '|'));
  std::vector<FieldDescriptor> fields;
  for (const std::string& column : records.at(0)) {
    FieldDescriptor& field = fields.emplace_back();
    std::istringstream(dos::upper(column)) >> field.name >> field.type >> field.width >>
        field.decimals;
    // A width that is not a number reads as 0 and is refused here too.
    if (field.width < 1) throw std::runtime_error("not a field: " + column);
  }
  // The first line has served as the field list and must not be stored as a record.
  records.erase(records.begin());
  return make_table(fields, records);
}

Values values_from_text(std::string_view text) {
  Values values;
  for (const std::string_view line : source_lines(text)) {
    const Record sides = columns_of(line, '=');
    if (sides.size() != 2) throw std::runtime_error("not name = value: " + std::string(line));
    // A name given twice keeps its last value.
    values[sides[0]] = sides[1];
  }
  return values;
}

}  // namespace data
