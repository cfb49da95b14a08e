// The dBASE III table file form, which every reader and writer of a table shares.
// See docs/tables.md.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace table_form {

inline constexpr int kHeaderSize = 32, kDescriptorSize = 32;
inline constexpr int kHeaderFactsSize = 12;  // the rest of the header is reserved
inline constexpr int kNameSize = 11;
inline constexpr char kVersion = '\x03', kVersionWithMemo = '\x83';
inline constexpr char kDescriptorsEnd = '\x0D', kEndMark = '\x1A', kDeletedFlag = '*';

// The little-endian number in `size` bytes at `offset`.
inline uint32_t get_number(std::span<const char> bytes, size_t offset, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return value;
}

inline void put_number(std::span<char> bytes, size_t offset, int size, uint32_t value) {
  for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> 8 * i);
}

// A header's 32 bytes, which go back to the file as they came except for what is set.
struct Header {
  char bytes[kHeaderSize] = {kVersion};

  std::string_view text() const { return {bytes, kHeaderSize}; }
  char version() const { return bytes[0]; }
  int64_t record_count() const { return get_number(bytes, 4, 4); }
  int header_length() const { return static_cast<int>(get_number(bytes, 8, 2)); }
  int record_length() const { return static_cast<int>(get_number(bytes, 10, 2)); }
  int field_count() const { return (header_length() - kHeaderSize - 1) / kDescriptorSize; }

  // Where a record starts, counted from 1.
  int64_t record_offset(int64_t record) const {
    return header_length() + (record - 1) * record_length();
  }
  int64_t end_mark_offset() const { return record_offset(record_count() + 1); }

  // Whether a file of this size holds the header and every record that it counts.
  bool fits(int64_t file_size) const {
    return header_length() > kHeaderSize && record_length() > 0 && record_count() < INT32_MAX &&
           end_mark_offset() <= file_size;
  }

  void set_date(int year, int month, int day) {
    put_number(bytes, 1, 1, year - 1900);
    put_number(bytes, 2, 1, month);
    put_number(bytes, 3, 1, day);
  }
  void set_record_count(int64_t count) { put_number(bytes, 4, 4, static_cast<uint32_t>(count)); }
  void set_lengths(int header_length, int record_length) {
    put_number(bytes, 8, 2, header_length);
    put_number(bytes, 10, 2, record_length);
  }
};

struct FieldDescriptor {
  std::string name;  // up to the first NUL or blank
  char type = 'C';   // C text, N number, D date, L logical
  int width = 0;
  int decimals = 0;
  int offset = 0;  // in the record, whose byte 0 is the deletion flag; never taken from the file

  int end() const { return offset + width; }
};

inline constexpr int kFirstFieldOffset = 1;
inline constexpr int kTypeAt = 11, kWidthAt = 16, kDecimalsAt = 17;

// Reads the 32 bytes of a descriptor whose field starts at `offset`.
inline FieldDescriptor decode_descriptor(std::string_view bytes, int offset) {
  const size_t name_end = bytes.find_first_of(std::string_view(" \0", 2));
  return {std::string(bytes.substr(0, std::min<size_t>(name_end, kNameSize))), bytes[kTypeAt],
          static_cast<uint8_t>(bytes[kWidthAt]), static_cast<uint8_t>(bytes[kDecimalsAt]), offset};
}

inline std::string encode_descriptor(const FieldDescriptor& field) {
  std::string bytes = field.name.substr(0, kNameSize - 1);
  bytes.resize(kDescriptorSize, '\0');
  bytes[kTypeAt] = field.type;
  put_number(bytes, kWidthAt, 1, field.width);
  put_number(bytes, kDecimalsAt, 1, field.decimals);
  return bytes;
}

}  // namespace table_form
