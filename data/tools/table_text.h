// Table files from readable text. Faults in the text throw std::runtime_error.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "table_store/table_file_form.h"

namespace data {

using Record = std::vector<std::string>;
using Values = std::map<std::string, std::string>;

// Values are left-aligned, and missing ones are blank.
std::string make_table(const std::vector<table_form::FieldDescriptor>& fields,
                       const std::vector<Record>& records);

// The settings table with these values, by field name, in record 1.
std::string make_settings(const Values& values);

// Lines of columns between "|". The first gives "name type width [decimals]" for each field.
std::string table_from_text(std::string_view text);

// Lines of "name = value".
Values values_from_text(std::string_view text);

}  // namespace data
