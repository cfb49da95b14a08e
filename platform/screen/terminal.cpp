#include "platform/screen/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace screen {
namespace {

constexpr int kSequenceGapMs = 30;  // the bytes of one key follow each other faster than this

volatile std::sig_atomic_t resized = false;

bool output_holds(int rows) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return false;
  const bool size_unknown = size.ws_row == 0 && size.ws_col == 0;  // as on a serial line
  return size_unknown || (size.ws_row >= rows && size.ws_col >= kColumns);
}

bool input_follows() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return TEMP_FAILURE_RETRY(poll(&input, 1, kSequenceGapMs)) > 0;
}

}  // namespace

Terminal::Terminal(int rows_needed)
    : decoder_([this](KeyDecoder::Wait wait) { return read_byte(wait); }),
      shows_cells_(output_holds(rows_needed)) {
  std::signal(SIGWINCH, [](int) { resized = true; });
}

Terminal::~Terminal() { stop_painting(painter_.leave_sequence()); }

bool Terminal::is_interactive() const { return shows_cells_ && isatty(STDIN_FILENO); }

void Terminal::send(std::string_view bytes) {
  if (!bytes.empty() && !modes_.send(bytes, painter_.leave_sequence())) output_lost_ = true;
}

void Terminal::stop_painting(const std::string& last_bytes) {
  painter_ = Painter();
  send(last_bytes);
  modes_.leave_raw_mode();
}

void Terminal::show(const Picture& picture) {
  if (!shows_cells_) return;
  // Echoed keys would spoil the picture; but a background job that sets modes is stopped.
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) modes_.enter_raw_mode();
  send(painter_.update(picture));
}

void Terminal::clear() {
  if (isatty(STDOUT_FILENO)) stop_painting(painter_.restore_sequence() + "\033[H\033[2J");
}

void Terminal::write_plain(std::string_view text) {
  stop_painting(painter_.leave_sequence().append(text));
}

void Terminal::ring_bell() {
  if (shows_cells_) send("\a");
}

void Terminal::pause(int milliseconds) { usleep(milliseconds * 1000); }

bool Terminal::key_waiting() {
  modes_.enter_raw_mode();
  if (!decoder_.holds_input()) await_input();
  return true;
}

std::optional<KeyWord> Terminal::read_key() {
  if (output_lost_) return std::nullopt;
  modes_.enter_raw_mode();
  return decoder_.read_key();
}

void Terminal::hand_over() { stop_painting(painter_.restore_sequence()); }

// The signal of a resize gets through only during the sleep, so none is missed just before it.
void Terminal::await_input() {
  sigset_t resize, before;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  sigprocmask(SIG_BLOCK, &resize, &before);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  do {
    if (resized) send(painter_.repaint());
    resized = false;
  } while (!output_lost_ && ppoll(&input, 1, nullptr, &before) < 0 && errno == EINTR);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

// One byte at a time, so that keys typed ahead stay for a child program or the shell.
std::optional<char> Terminal::read_byte(KeyDecoder::Wait wait) {
  if (wait == KeyDecoder::Wait::kForever) await_input();
  if (output_lost_ || (wait == KeyDecoder::Wait::kBriefly && !input_follows())) return std::nullopt;
  char byte;
  if (TEMP_FAILURE_RETRY(read(STDIN_FILENO, &byte, 1)) != 1) return std::nullopt;
  return byte;
}

}  // namespace screen
