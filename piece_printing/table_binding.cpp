/*
 * Opens a table, checks its header and field descriptors, and works out where each declared field
 * lies in a record. From then on a single record is held in memory: reads and replacements go to
 * that copy through the bound offsets, and an appended record takes its place. Only the close
 * writes to the file. The table must therefore be opened before a field is read or replaced, and a
 * change is lost unless the close follows.
 */
#include "piece_printing/table_binding.h"

#include "piece_printing/file_edit.h"
#include "piece_printing/number_rules.h"
#include "piece_printing/run_end.h"
#include "piece_printing/text_rules.h"
#include "platform/dos/text.h"

namespace plotprep {
namespace {

using table_form::FieldDescriptor;

[[noreturn]] void refuse_as_damaged(const std::string& name) {
  throw RuntimeError(kNotATable, name + " is damaged or is not a table");
}

}  // namespace

void TableDeclaration::table_open(std::string_view name) {
  if (file_) throw RuntimeError(kTableOpenAlready, name_ + " is open already");
  name_ = name;
  file_ = open_file(name_);
  read_header();
  if (header_.version() == table_form::kVersionWithMemo) {
    open_file(name_.substr(0, name_.rfind('.')) + ".dbt");  // must be there; no memo is ever read
  }
  bind(read_descriptors());
  record_number_ = std::min<int64_t>(header_.record_count(), 1);
  // Sized even when the table is empty, because field_read takes a substring at the field's offset
  // in either case, and an offset beyond the end of the record would throw.
  record_.assign(header_.record_length(), ' ');
  if (record_number_ > 0) file_->read(header_.record_offset(record_number_), record_);
  appended_ = replaced_ = false;
}

std::unique_ptr<dos::File> TableDeclaration::open_file(const std::string& name) const {
  try {
    return files_.open(name, dos::Access::kReadWrite);
  } catch (const dos::Error& error) {
    const bool refused = error.number() == dos::kAccessDenied;
    throw RuntimeError(refused ? kTableRefused : kTableNotOpened, error.what());
  }
}

void TableDeclaration::read_header() {
  try {
    if (file_->read(0, header_.bytes) < table_form::kHeaderSize) {
      throw RuntimeError(kTableHeaderUnreadable, name_ + " is too short to be a table");
    }
  } catch (const dos::Error& error) {
    throw RuntimeError(kTableHeaderUnreadable, error.what());
  }
  const char version = header_.version();
  const bool known = version == table_form::kVersion || version == table_form::kVersionWithMemo;
  if (!known || !header_.fits(file_->size())) refuse_as_damaged(name_);
}

std::vector<FieldDescriptor> TableDeclaration::read_descriptors() const {
  using table_form::kDescriptorSize;
  std::string bytes;
  try {
    bytes = file_->read_text(table_form::kHeaderSize, header_.field_count() * kDescriptorSize);
  } catch (const dos::Error& error) {
    throw RuntimeError(kNotATable, error.what());
  }
  std::vector<FieldDescriptor> descriptors;
  int offset = table_form::kFirstFieldOffset;
  // Each field begins where the one before it ends, so the end of one descriptor is handed on as
  // the offset of the next. The walk stops at the end mark or when less than a whole descriptor is
  // left.
  for (std::string_view rest = bytes;
       rest.size() >= kDescriptorSize && rest.front() != table_form::kDescriptorsEnd;
       rest.remove_prefix(kDescriptorSize)) {
    offset = descriptors.emplace_back(table_form::decode_descriptor(rest, offset)).end();
  }
  // The offset is now the end of the last field; a record shorter than that could not hold the
  // fields that are bound to it.
  if (offset > header_.record_length()) refuse_as_damaged(name_);
  return descriptors;
}

// Fills the offsets in the order of the declaration, so that entry field - 1 belongs to the field
// of that number. If a name occurs twice in the file, the first one counts.
void TableDeclaration::bind(const std::vector<FieldDescriptor>& descriptors) {
  offsets_.clear();
  for (const DeclaredField& field : fields_) {
    const auto found = std::ranges::find_if(descriptors, [&](const FieldDescriptor& descriptor) {
      return dos::equal_ignoring_case(descriptor.name, field.name);
    });
    if (found == descriptors.end()) {
      throw RuntimeError(kFieldMissing, name_ + " lacks the field " + std::string(field.name));
    }
    if (found->width != field.width) {
      throw RuntimeError(kFieldWidthDiffers, "The field " + std::string(field.name) + " of " +
                                                 name_ + " has the wrong width");
    }
    offsets_.push_back(found->offset);
  }
}

FieldValue TableDeclaration::field_read(int field) const {
  const DeclaredField& declared = fields_[field - 1];
  const int width = record_number_ > 0 ? declared.width : 0;
  const std::string text = text_of_bytes(record_.substr(offsets_[field - 1], width));
  if (declared.type == 'C') return text;
  if (declared.decimals > 0) return text_to_number(text);
  // An N field without decimals is read as 16 bits up to two digits wide and as 32 bits above
  // that: f_p1_numco, of width 2, is short, and f_p1_xcpi, of width 5, is long.
  return text_to_integer(text, declared.width <= 2 ? 16 : 32);
}

void TableDeclaration::table_append_blank() {
  record_number_ = header_.record_count() + 1;
  header_.set_record_count(record_number_);
  record_.assign(header_.record_length(), ' ');
  appended_ = true;
}

void TableDeclaration::field_replace(int field, std::string_view text) {
  if (record_number_ == 0) return;
  std::string padded = text_of_bytes(text);
  // Padded or cut to exactly the declared width, so that the fields after it keep their places:
  // "Y" in a field of width 4 is stored with three blanks behind it.
  padded.resize(fields_[field - 1].width, ' ');
  record_.replace(offsets_[field - 1], padded.size(), padded);
  replaced_ = true;
}

void TableDeclaration::table_close(dos::Date today) {
  // Taken out of the member first, so that the table counts as closed whether or not the write
  // succeeds.
  std::unique_ptr<dos::File> file = std::move(file_);
  if (!appended_ && !replaced_) return;
  if (replaced_) header_.set_date(today.year, today.month, today.day);
  try {
    edit_and_close(files_, name_, std::move(file),
                   {{header_.record_offset(record_number_), record_},
                    {0, header_.text().substr(0, table_form::kHeaderFactsSize)}});
  } catch (const dos::Error& error) {
    throw RuntimeError(kTableNotWritten, error.what());
  }
}

}  // namespace plotprep
