/*
 * Plays the part of screen and keyboard for the program under test. type() turns a script into a
 * queue of keys and read_key() hands them out from the front. Both key_waiting() and read_key()
 * first copy the shown picture, so a test can still read what stood there at the last wait after
 * it has been drawn over.
 */
#include "tests/support/scripted_console.h"

#include <map>
#include <sstream>

namespace test {

std::string View::text(int row, int column, int length) const {
  std::string text;
  // With origin 1, row 5 and column 10 give cell 4 * kColumns + 9. A text that passes the end of a
  // row goes on in the next one, and at() throws beyond the picture.
  const int first = (row - origin) * screen::kColumns + column - origin;
  for (int i = first; i < first + length; ++i) text += picture.cells.at(i).character;
  return text;
}

int View::attribute(int row, int column) const {
  return picture.cells.at((row - origin) * screen::kColumns + column - origin).attribute;
}

bool View::contains(std::string_view wanted) const {
  return text(origin, origin, screen::kCells).find(wanted) != std::string::npos;
}

std::string describe(std::string_view text, int attribute) {
  std::ostringstream out;
  out << '[' << text << "] in " << std::hex << attribute;
  return out.str();
}

std::string describe(const View& view, int row, int column, size_t length) {
  const std::string text = view.text(row, column, length);
  for (size_t i = 1; i < length; ++i) {
    if (view.attribute(row, column + i) != view.attribute(row, column)) {
      return "[" + text + "] in several attributes";
    }
  }
  return describe(text, view.attribute(row, column));
}

void ScriptedConsole::type(std::string_view script) {
  using namespace screen;
  static const std::map<std::string, KeyWord> kNamed = {
      {"Enter", kEnter}, {"Esc", kEsc},           {"Up", kUp},     {"Down", kDown},
      {"Left", kLeft},   {"Right", kRight},       {"PgUp", kPgUp}, {"PgDn", kPgDn},
      {"Home", kHome},   {"End", kEnd},           {"Del", kDel},   {"Back", kBackspace},
      {"F1", kF1},       {"Cut", key_for('\x19')}};
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      keys.push_back(key_for(script[i]));
      continue;
    }
    const size_t end = script.find('}', i);
    std::string name, argument = "1";
    // A missing argument leaves the "1" in place, so {Down} is one key and {Down 3} is three.
    std::istringstream(std::string(script.substr(i + 1, end - i - 1))) >> name >> argument;
    if (name == "Alt") {
      keys.push_back(alt_key_for(argument[0]));
    } else {
      keys.insert(keys.end(), std::stoi(argument), kNamed.at(name));
    }
    i = end;
  }
}

bool ScriptedConsole::key_waiting() {
  waiting = shown;
  // True even when the script is used up, so that the caller goes on to read_key(), which reports
  // the end.
  return true;
}

std::optional<screen::KeyWord> ScriptedConsole::read_key() {
  waiting = shown;
  if (keys.empty()) return std::nullopt;
  const screen::KeyWord key = keys.front();
  keys.pop_front();
  return key;
}

}  // namespace test
