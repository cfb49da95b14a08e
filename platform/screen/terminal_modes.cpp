#include "platform/screen/terminal_modes.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <tuple>

#include "platform/dos/host.h"

namespace screen {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

termios found_modes;
volatile std::sig_atomic_t is_raw = false;
char farewell_bytes[64];
volatile std::sig_atomic_t farewell_size = 0;

// TCSANOW keeps keys that were typed but not read for whoever comes next.
void restore_modes() {
  if (is_raw) tcsetattr(STDIN_FILENO, TCSANOW, &found_modes);
  is_raw = false;
}

void end_by_signal(int number) {
  std::ignore = dos::host::write_all(STDOUT_FILENO, {farewell_bytes, size_t(farewell_size)});
  restore_modes();
  std::signal(number, SIG_DFL);
  std::raise(number);
}

// A signal that the caller ignores (nohup) stays ignored.
void handle_ending_signals(void (*handler)(int)) {
  for (const int number : kEndingSignals) {
    if (std::signal(number, handler) == SIG_IGN) std::signal(number, SIG_IGN);
  }
}

}  // namespace

TerminalModes::TerminalModes() { handle_ending_signals(end_by_signal); }

TerminalModes::~TerminalModes() {
  restore_modes();
  handle_ending_signals(SIG_DFL);
}

void TerminalModes::enter_raw_mode() {
  if (is_raw || tcgetattr(STDIN_FILENO, &found_modes) != 0) return;
  termios raw = found_modes;
  raw.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
  raw.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  is_raw = true;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

void TerminalModes::leave_raw_mode() { restore_modes(); }

bool TerminalModes::send(std::string_view bytes, std::string_view farewell) {
  sigset_t ending, before;
  sigemptyset(&ending);
  // Plain output has nothing to undo, and a full pipe must not make the process unkillable.
  if (!farewell.empty() || farewell_size > 0) {
    for (const int number : kEndingSignals) sigaddset(&ending, number);
  }
  sigprocmask(SIG_BLOCK, &ending, &before);
  const bool sent = dos::host::write_all(STDOUT_FILENO, bytes);
  farewell_size = static_cast<int>(farewell.copy(farewell_bytes, sizeof farewell_bytes));
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return sent;
}

}  // namespace screen
