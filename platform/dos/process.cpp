#include "platform/dos/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <tuple>

#include "platform/dos/code_page.h"
#include "platform/dos/files.h"
#include "platform/dos/host.h"
#include "platform/dos/names.h"
#include "platform/dos/text.h"

namespace dos {
namespace {

constexpr int kKilledBase = 128;

std::string program_path(std::string_view program) {
  constexpr std::string_view kExe = ".exe";
  const std::string other_spelling =
      lower(program).ends_with(kExe) ? std::string(program.substr(0, program.size() - kExe.size()))
                                     : std::string(program).append(kExe);
  for (const std::string_view name : {program, std::string_view(other_spelling)}) {
    if (Files().find(name, Search::kNormalFiles)) return host_path(name);
  }
  throw Error(kFileNotFound, "Cannot find the program " + std::string(program));
}

// Blanks beyond the one between two words stay with the first, so that a file name keeps them.
void append_words(std::vector<std::string>& arguments, std::string_view tail) {
  tail = strip(tail);
  if (tail.empty()) return;
  for (const std::string_view word : split(tail, ' ')) {
    if (word.empty()) {
      arguments.back() += ' ';
    } else {
      arguments.emplace_back(word);
    }
  }
}

// In the forked child. A failure to start goes back to the parent as an errno on `report`.
[[noreturn]] void become_program(char* const* argv, int report) {
  std::signal(SIGPIPE, SIG_DFL);
  std::signal(SIGXFSZ, SIG_DFL);
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // an orphan would fight the shell for the terminal
  execv(argv[0], argv);
  const int reason = errno;
  std::ignore = write(report, &reason, sizeof reason);
  _exit(1);
}

// Ctrl+C meanwhile is meant for the child: the parent may hold unsaved settings.
int wait_for_exit(pid_t child) {
  struct sigaction ignore = {}, before = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &before);
  int status = 0;
  const pid_t ended = TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
  sigaction(SIGINT, &before, nullptr);
  if (ended < 0) host::fail("wait for", "the program");
  return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBase + WTERMSIG(status);
}

void print_to(int descriptor, std::string_view text) {
  // There is nowhere left to report a message that cannot be shown.
  std::ignore = host::write_all(descriptor, printable(text) + "\n");
}

}  // namespace

std::vector<std::string> start_program(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGCHLD, SIG_DFL);  // where the caller ignores it, no exit code could be collected
  // With a standard stream closed, a data file would get its number and receive the messages.
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDWR);
  }
  return {argv + std::min(argc, 1), argv + argc};
}

std::string command_tail(std::span<const std::string> arguments) {
  std::string tail;
  for (const std::string& argument : arguments) tail += argument + ' ';
  if (!tail.empty()) tail.pop_back();
  return tail;
}

std::string command_interpreter() { return host::setting("COMSPEC").value_or("runbatch"); }

int run_child(std::string_view program, std::string_view tail) {
  std::vector<std::string> arguments = {program_path(program)};
  append_words(arguments, tail);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) host::fail("start", program);
  const host::Descriptor report(ends[0]);
  host::Descriptor childs_end(ends[1]);
  const pid_t child = fork();
  if (child == 0) become_program(argv.data(), childs_end.number());
  if (child < 0 || !childs_end.close()) host::fail("start", program);

  const int exit_code = wait_for_exit(child);
  int reason = 0;
  if (read(report.number(), &reason, sizeof reason) != sizeof reason) return exit_code;
  errno = reason;
  host::fail("start", program);
}

void print_line(std::string_view text) { print_to(STDOUT_FILENO, text); }

void print_error_line(std::string_view text) { print_to(STDERR_FILENO, text); }

}  // namespace dos
