#pragma once

#include <variant>
#include <vector>

#include "piece_printing/settings_layout.h"
#include "platform/dos/files.h"
#include "table_store/table_file_form.h"

namespace plotprep {

using DeclaredField = settings::Field;

// A text for a C field, a real for an N field with decimals, else an integer.
using FieldValue = std::variant<std::string, double, int32_t>;

// The fields that plotprep needs of a table, bound by name and width to those of a file, which may
// have more and in any order. Fields are numbered from 1 in the order of the declaration. Every
// failure is a fatal run-time error.
class TableDeclaration {
 public:
  TableDeclaration(dos::Files& files, std::span<const DeclaredField> fields)
      : files_(files), fields_(fields) {}

  // Record 1, if there is one, becomes the current record.
  void table_open(std::string_view name);
  // Without a current record, an empty text or 0.
  FieldValue field_read(int field) const;
  // Adds one record and makes it current. It reaches the file at the close.
  void table_append_blank();
  void field_replace(int field, std::string_view text);
  // Writes the changed record and the header, or leaves the file as it was. Writes no end mark.
  void table_close(dos::Date today);

 private:
  std::unique_ptr<dos::File> open_file(const std::string& name) const;
  void read_header();
  std::vector<table_form::FieldDescriptor> read_descriptors() const;
  void bind(const std::vector<table_form::FieldDescriptor>& descriptors);

  dos::Files& files_;
  std::span<const DeclaredField> fields_;
  std::string name_;
  std::unique_ptr<dos::File> file_;
  table_form::Header header_;
  std::vector<int> offsets_;  // of the declared fields in the file's records
  std::string record_;
  int64_t record_number_ = 0;  // 0 when there is no current record
  bool appended_ = false, replaced_ = false;
};

}  // namespace plotprep
