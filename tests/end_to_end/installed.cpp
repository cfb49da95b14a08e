/*
 * Runs shell commands for the tests and drives programs in a tmux server whose socket lies in the
 * current directory. Keys go in through press, and await reads the screen until the expected text
 * is there. A failed command or wait is thrown, with the output or the screen in its message.
 */
#include "tests/end_to_end/installed.h"

#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace test {

Result shell(const std::string& command) {
  // The brackets make both redirections hold for a whole list of commands.
  FILE* pipe = popen(("(" + command + ") 2>&1 </dev/null").c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string output;
  for (int c; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string output_of(const std::string& command) {
  const Result result = shell(command);
  if (result.exit_code != 0) throw std::runtime_error(command + " failed:\n" + result.output);
  return result.output;
}

void Installed::install() { output_of("'" VM2_CMAKE "' --install '" VM2_BUILD "' --prefix ."); }

Tmux::Tmux() : socket_(fs::absolute("tmux")) {
  command("-f /dev/null new-session -d -x 80 -y 25 env PS1=ready: sh \\; set status off");
  await("ready:");
}

// With shell rather than output_of, as a test may have ended the server already, and that must not
// throw here.
Tmux::~Tmux() { shell("tmux -S '" + socket_ + "' kill-server"); }

std::string Tmux::command(const std::string& arguments) {
  return output_of("LC_ALL=C.UTF-8 tmux -u -S '" + socket_ + "' " + arguments);
}

void Tmux::press(const std::string& keys) { command("send-keys " + keys); }

std::string Tmux::await(const std::string& text) {
  using namespace std::chrono;
  // The limit is set once, and the screen is read at least once before it counts.
  for (const auto limit = steady_clock::now() + 60s;; std::this_thread::sleep_for(20ms)) {
    const std::string screen = command("capture-pane -p");
    if (screen.find(text) != screen.npos) return screen;
    if (steady_clock::now() > limit) throw std::runtime_error(text + " is not on:\n" + screen);
  }
}

}  // namespace test
