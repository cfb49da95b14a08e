/*
 * Turns the command line's tail into a Job, or throws a Refusal that tells the user why not. The
 * tail is split at its slashes into a map from option letter to text, and the readers then take
 * their options from that map and check each number against a range. The placement is read right
 * after the plot name, so a cut line is refused before the other options are believed. Without a
 * page layout, a screen device gets a preview job and other devices are refused.
 */
#include "platform/trx/job.h"

#include <charconv>
#include <map>

#include "platform/dos/ports.h"
#include "platform/dos/text.h"
#include "platform/trx/refusal.h"

namespace trx {
namespace {

// Windows and offsets are in inches. The sheet limit holds for strips and pages alone and for
// their product.
constexpr double kLongestWindow = 1100, kLargestOffset = 1000, kMostSheets = 100'000;
// These are compared as beginnings of the device name, and only when the page size is missing.
constexpr std::string_view kScreenDevices[] = {"C", "E", "H", "M", "V", "BAD"};

// The text after each option's letter, by that letter in upper case.
using Options = std::map<char, std::string_view>;

[[noreturn]] void refuse_cut_line() {
  throw Refusal("The command line is cut off. Use a shorter file name or fewer printer codes.");
}

// Judges the first word alone, in either case: "ao0.5,0.5 x" is a placement, "AB" is not.
bool is_placement(std::string_view option) {
  const std::string word = dos::upper(option.substr(0, option.find(' ')));
  return word == "A" || word.starts_with("AO");
}

// The printer's own codes stand between /X and the port, and may look like any option.
Options collect_options(std::string_view tail) {
  std::vector<std::string_view> texts = dos::split(tail, '/');
  texts.erase(texts.begin());  // the tick count
  // Searching from the back finds the last placement, since one of the printer's codes may look
  // like a placement too.
  const auto placement = std::find_if(texts.rbegin(), texts.rend(), is_placement);
  Options options;
  bool among_codes = false;
  for (const std::string_view& text : texts) {
    if (text.empty()) continue;
    const char letter = dos::upper(text.front());
    // Compares addresses, not text, so that an equal piece among the codes is not mistaken for the
    // placement.
    const bool places = placement != texts.rend() && &text == &*placement;
    // From X up to the placement, pieces are taken for codes. In "5/PA.PLT/X/L1/AO0,0/F1" the L1
    // is dropped, while P, A and F are kept.
    among_codes = (among_codes || letter == 'X') && !places;
    // D is kept even among the codes. When a letter comes twice, the later text replaces the
    // earlier.
    if (letter == 'A' ? places : letter == 'D' || !among_codes) options[letter] = text.substr(1);
  }
  return options;
}

// Whether the batch's line, with "TRX " and every % doubled, filled its 128 characters.
bool fills_the_line(std::string_view tail) {
  // A tail of 120 characters with four % signs gives 4 + 120 + 4 = 128 and counts as full; with
  // three it does not.
  return 4 + std::ssize(tail) + std::ranges::count(tail, '%') >= 128;
}

double read_number(std::string_view text, double lowest, double highest, std::string_view what) {
  text = dos::strip(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be a number, so empty text and "5x" are refused. Written as a negated
  // range test, the condition also catches NaN, which from_chars can read.
  if (error != std::errc() || end != text.end() || !(value >= lowest && value <= highest)) {
    throw Refusal("\"" + std::string(text) + "\" is not a usable " + std::string(what) + ".");
  }
  return value;
}

int read_count(std::string_view text) {
  const double count = read_number(text, 1, kMostSheets, "number of sheets");
  // Because the count is read as a double, "3.0" passes and "2.5" does not. The range checked
  // before makes the cast to int fit.
  if (count != std::floor(count)) throw Refusal("Sheets come in whole numbers.");
  return static_cast<int>(count);
}

// Between commas; at least `count` of them, the missing ones empty.
std::vector<std::string_view> fields_of(std::string_view text, size_t count) {
  // Padding lets callers index up to `count` without a check; read_number then refuses the fields
  // that are empty.
  std::vector<std::string_view> fields = dos::split(text, ',');
  fields.resize(std::max(count, fields.size()));
  return fields;
}

std::string_view first_word(std::string_view text) {
  text = dos::strip_front(text);
  return text.substr(0, text.find(' '));
}

void read_placement(std::string_view tail, Options& options, Job& job) {
  if (!options.contains('A')) refuse_cut_line();
  const std::string_view text = options['A'];
  if (!text.starts_with('O') && !text.starts_with('o')) {
    // The layout with two commas goes with /AO, so this is its stump or a printer code.
    const bool not_centred = options.contains('L') && options['L'].ends_with(",,0,0");
    // Only the two signs together mean a cut line. Otherwise the job keeps its default first
    // corner.
    if (not_centred && fills_the_line(tail)) refuse_cut_line();
    return;
  }
  const auto fields = fields_of(text.substr(1), 2);
  const std::string_view down = dos::strip(fields[0]), across = first_word(fields[1]);
  // plotprep writes one number twice, so a cut leaves the beginning of the first.
  const bool shortened = down.find('.') != down.npos && down.starts_with(across) && down != across;
  if (across.empty() || shortened) refuse_cut_line();
  job.first_corner.down = read_number(down, -kLargestOffset, kLargestOffset, "offset");
  job.first_corner.across = read_number(across, -kLargestOffset, kLargestOffset, "offset");
}

void refuse_foreign_device(const std::string& device, std::string_view destination) {
  if (device.starts_with('8')) throw Refusal("The device /F8 is not supported.");
  // A single character is short for a port number, as in port_named, so it does not count as a
  // file.
  const bool to_file = !dos::is_port_name(destination) && destination.size() > 1;
  if (device.starts_with('Z') || (device.starts_with('S') && to_file)) {
    throw Refusal("Picture and EPS files are not supported.");
  }
}

// The corrections are the last word after the device, and have no letter of their own.
void read_corrections(std::string_view device_text, Job& job) {
  const std::string_view word = dos::split(dos::strip_back(device_text), ' ').back();
  // If the last word starts where the text starts, it is the device itself. "X 1.01,0.99" sets
  // both corrections, across first, and "X 300" leaves them at 1.
  if (word.data() == device_text.data() || word.find(',') == word.npos) return;
  const auto fields = fields_of(word, 2);
  job.printed_inch = {read_number(fields[0], 0.1, 10, "correction"),
                      read_number(fields[1], 0.1, 10, "correction")};
}

void read_window(std::string_view text, Job& job) {
  if (text.find('*') != text.npos)
    throw Refusal("The page layout holds a number that is too large.");
  const auto fields = fields_of(text, 2);
  // Fields after the second, such as the ",,0,0" that read_placement looks for, are not read here.
  job.window = {read_number(fields[0], 1, kLongestWindow, "page width"),
                read_number(fields[1], 1, kLongestWindow, "page length")};
}

void read_paging(std::string_view text, Job& job) {
  const auto fields = fields_of(text, 3);
  job.strips = read_count(fields[0]);
  job.pages = read_count(fields[1]);
  job.overlap = read_number(fields[2], 0, kLongestWindow, "overlap");
  // Each window advances by its length less the overlap, so an overlap of 8 on a width of 8 would
  // never move on. The window must have been read before this.
  if (job.overlap >= std::min(job.window->across, job.window->down)) {
    throw Refusal("The overlap is as large as the page.");
  }
  // Dividing avoids the int overflow that strips times pages could reach. With 3 pages, 33'333
  // strips pass and 33'334 do not; pages is at least 1 here.
  if (job.strips > kMostSheets / job.pages) throw Refusal("That would take too many sheets.");
}

std::string port_named(std::string_view destination) {
  // "1" becomes "LPT1"; a longer name must already be a port name.
  const std::string port = (destination.size() == 1 ? "LPT" : "") + dos::upper(destination);
  if (!dos::is_port_name(port)) throw Refusal("There is no port " + std::string(destination));
  return port;
}

}  // namespace

Job parse_command_line(std::string_view tail) {
  Options options = collect_options(tail);
  Job job;
  // Indexing the map gives an empty text for a missing option, so a missing name and an empty one
  // are refused alike.
  job.plot_name = options['P'];
  if (job.plot_name.empty()) throw Refusal("No plot file is named. Start trx through printp.bat.");
  read_placement(tail, options, job);

  const std::string device = dos::upper(options['F'].substr(0, options['F'].find(' ')));
  const std::string_view destination = dos::strip(options['D']);
  refuse_foreign_device(device, destination);
  if (options.contains('M')) job.scale = read_number(options['M'], 0.001, 100, "scale");

  if (!options.contains('L')) {
    const auto names_it = [&](std::string_view screen) { return device.starts_with(screen); };
    // A preview leaves here with its scale and first corner set, but with no window and the
    // default port.
    if (std::ranges::any_of(kScreenDevices, names_it)) return job;
    throw Refusal("The page size (/L) is missing.");
  }
  read_corrections(options['F'], job);
  read_window(options['L'], job);
  // Must follow read_window, because the overlap is compared with the window's sides.
  if (options.contains('B')) read_paging(options['B'], job);
  if (!destination.empty()) job.port = port_named(destination);
  return job;
}

}  // namespace trx
