/*
 * Runs a batch file line by line, filling in the arguments as each line is reached and then
 * carrying out a built-in command or starting a program. The index of the next line moves on
 * before a line is run, so GOTO only has to set it anew. The exit code of the last program is kept
 * for IF ERRORLEVEL and is also the result. A batch error ends the run with a message, whereas a
 * program that cannot be started sets the code to 1 and the batch goes on.
 */
#include "platform/batch/interpreter.h"

#include <charconv>
#include <set>

#include "platform/dos/code_page.h"
#include "platform/dos/names.h"
#include "platform/dos/text.h"

namespace batch {
namespace {

// The exit code on which the print batch pauses, so that the message can be read.
constexpr int kFailure = 1;
constexpr std::string_view kBlanks = " \t";

// Ends the batch.
struct BatchError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Takes the first word off the text; the blanks after it stay.
std::string_view take_word(std::string_view& text) {
  text = dos::strip_front(text, kBlanks);
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  text.remove_prefix(word.size());
  return word;
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string_view line : dos::split(text, '\n')) {
    lines.emplace_back(dos::strip_back(line, "\r"));
  }
  // A text that ends in a line break leaves one empty part at the end, which is not a line.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// Replaces %1 to %9 and %%. What an argument brings in is not looked at again.
std::string expand(std::string_view line, std::span<const std::string> arguments) {
  // An argument that was not given becomes nothing, and a percent sign before anything else stays.
  // With the arguments A and B, "50%% %1 %3%" becomes "50% A %".
  std::string result;
  for (size_t i = 0; i < line.size(); ++i) {
    const char next = line[i] == '%' && i + 1 < line.size() ? line[i + 1] : '\0';
    if (next >= '1' && next <= '9') {
      if (const size_t index = next - '1'; index < arguments.size()) result += arguments[index];
      ++i;
    } else {
      result += line[i];
      if (next == '%') ++i;
    }
  }
  return result;
}

void say(screen::Console& console, std::string_view line) {
  console.write_plain(dos::printable(line) + "\n");
}

class Interpreter {
 public:
  Interpreter(dos::Files& files, dos::Machine& machine, screen::Console& console)
      : files_(files), machine_(machine), console_(console) {}

  int run(std::string_view name, std::span<const std::string> arguments) {
    lines_ = lines_of(files_.read_whole(name));
    while (next_line_ < lines_.size()) run_line(expand(lines_[next_line_++], arguments));
    return errorlevel_;
  }

 private:
  void run_line(std::string_view line) {
    line = dos::strip_front(line, kBlanks);
    // Labels and empty lines are passed over before the echo, so they are never shown.
    if (line.empty() || line.starts_with(':')) return;
    if (line.starts_with('@')) {
      line.remove_prefix(1);
    } else if (echo_) {
      say(console_, line);
    }
    std::string_view command = take_word(line);
    // Conditions may follow one another, and all must hold: IF ERRORLEVEL 1 IF NOT ERRORLEVEL 2
    // runs its command only for exit code 1.
    while (dos::equal_ignoring_case(command, "IF")) {
      if (!take_condition(line)) return;
      command = take_word(line);
    }
    if (!command.empty()) run_command(command, line);
  }

  void run_command(std::string_view command, std::string_view rest) {
    const std::string keyword = dos::upper(command);
    if (keyword == "ECHO") return echo(rest);
    if (keyword == "CLS") return console_.clear();
    if (keyword == "GOTO") return go_to(take_word(rest));
    if (keyword == "TYPE") return type(dos::strip(rest, kBlanks));
    if (keyword == "PAUSE") return pause();
    start(command, rest);
  }

  bool take_condition(std::string_view& line) const {
    std::string_view word = take_word(line);
    const bool negated = dos::equal_ignoring_case(word, "NOT");
    if (negated) word = take_word(line);
    const std::string_view number = take_word(line);
    int level = 0;
    const auto [end, error] = std::from_chars(number.begin(), number.end(), level);
    if (!dos::equal_ignoring_case(word, "ERRORLEVEL") || error != std::errc() ||
        end != number.end()) {
      // The index has already moved past this line, so it equals the line's number counted from 1.
      throw BatchError("Syntax error in line " + std::to_string(next_line_));
    }
    // The level is a lower bound: after exit code 2, ERRORLEVEL 1 holds and NOT ERRORLEVEL 1 does
    // not.
    return (errorlevel_ >= level) != negated;
  }

  void echo(std::string_view rest) {
    const std::string word = dos::upper(dos::strip(rest, kBlanks));
    if (word == "ON" || word == "OFF") {
      echo_ = word == "ON";
    } else if (word.empty()) {
      say(console_, echo_ ? "ECHO is on" : "ECHO is off");
    } else {
      // Drops only the blank that ends the word ECHO, so further blanks indent the message.
      say(console_, rest.substr(1));
    }
  }

  void go_to(std::string_view label) {
    label = dos::strip_front(label, ":");
    // A GOTO met twice with no program run and no key read in between would go round for ever, so
    // the second pass ends the batch. A failed start does not clear the set, so a loop that only
    // retries a missing program ends too.
    if (!jumps_without_progress_.insert(next_line_).second) {
      throw BatchError("Endless loop at label " + std::string(label));
    }
    // The search starts at the top, so the first of two equal labels wins. The index stays on the
    // label's own line, which run_line passes over.
    for (next_line_ = 0; next_line_ < lines_.size(); ++next_line_) {
      std::string_view line = lines_[next_line_];
      const std::string_view word = take_word(line);
      if (word.starts_with(':') && dos::equal_ignoring_case(word.substr(1), label)) return;
    }
    throw BatchError("Label not found: " + std::string(label));
  }

  void type(std::string_view name) {
    try {
      for (const std::string& line : lines_of(files_.read_whole(name))) say(console_, line);
    } catch (const dos::Error& error) {
      // A file that cannot be read gives only a message; the exit code stays as it was.
      say(console_, error.what());
    }
  }

  void pause() {
    console_.write_plain("Press any key to continue . . .");
    if (console_.read_key()) jumps_without_progress_.clear();
    say(console_, "");
  }

  void start(std::string_view program, std::string_view tail) {
    try {
      if (!dos::folder_of(program).empty()) {
        // Caught below like a failed start, so the batch goes on with exit code 1.
        throw dos::Error(dos::kPathNotFound, std::string(program) + " is not in this folder");
      }
      console_.hand_over();
      errorlevel_ = machine_.run(program, tail);
      jumps_without_progress_.clear();
    } catch (const dos::Error& error) {
      say(console_, error.what());
      errorlevel_ = kFailure;
    }
  }

  dos::Files& files_;
  dos::Machine& machine_;
  screen::Console& console_;
  std::vector<std::string> lines_;
  size_t next_line_ = 0;
  bool echo_ = true;
  int errorlevel_ = 0;
  std::set<size_t> jumps_without_progress_;  // GOTO lines passed since the last program or key
};

}  // namespace

int run_batch(std::span<const std::string> arguments, dos::Files& files, dos::Machine& machine,
              screen::Console& console) {
  try {
    if (arguments.size() < 2 || !dos::equal_ignoring_case(arguments[0], "/C")) {
      throw BatchError("Usage: runbatch /C BATCH [ARGUMENTS]");
    }
    // The batch's %1 is the third argument here, after "/C" and the name. A batch file that cannot
    // be read also ends in the handler below.
    return Interpreter(files, machine, console).run(arguments[1], arguments.subspan(2));
  } catch (const std::exception& error) {
    say(console, error.what());
    return kFailure;
  }
}

}  // namespace batch
