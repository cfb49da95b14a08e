/*
 * Puts dates, times and the current directory into the texts that plotprep shows, and looks up
 * normal files by name.
 */
#include "piece_printing/directory_rules.h"

#include "piece_printing/text_rules.h"
#include "platform/dos/names.h"
#include "platform/dos/text.h"

namespace plotprep {
namespace {

// Only the last two digits are kept, so the year 2005 becomes "05".
std::string two_digits(int number) { return dos::pad_left(std::to_string(number % 100), 2, '0'); }

bool is_valid(dos::Date date) {
  const int days[] = {31, date.year % 4 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it serves as an index into days, so the order of these tests
  // matters.
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= days[date.month - 1];
}

}  // namespace

std::string date_to_text(dos::Date date) {
  if (!is_valid(date)) return "  /  /  ";
  return two_digits(date.month) + "/" + two_digits(date.day) + "/" + two_digits(date.year);
}

std::string time_to_text(dos::Time time) {
  return two_digits(time.hour) + ":" + two_digits(time.minute) + ":" + two_digits(time.second);
}

std::optional<dos::DirectoryEntry> find_file(dos::Files& files, std::string_view name) {
  return files.find(name, dos::Search::kNormalFiles);
}

bool file_exists(dos::Files& files, std::string_view name) {
  return find_file(files, name).has_value();
}

std::string current_directory_text() {
  const std::string text = char_text('A' + dos::current_drive()) + ":" + dos::current_directory(0);
  // The first trim keeps leading blanks from using up the 128 characters; the second removes a
  // blank that the cut may have left at the end.
  return trim_both(cut_to(trim_both(text), 128));
}

}  // namespace plotprep
