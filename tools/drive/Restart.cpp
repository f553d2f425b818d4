/*
 * Starts the running executable again as a child process, and makes folders that last as long as
 * the object owning them. The child either inherits standard input or reads a pipe that this
 * process fills. The steps keep a strict order: flush, spawn, feed the pipe, close it, and only
 * then wait.
 */
#include "drive/Restart.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"

namespace drive {

TemporaryFolder::TemporaryFolder() {
  auto pattern = (std::filesystem::temp_directory_path() / "velkor-drive-XXXXXX").string();
  // `mkdtemp` writes the chosen name over the X's in place, so `pattern` holds the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw Error("cannot make a temporary folder: {}", std::strerror(errno));
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code is used because a filesystem exception leaving a destructor
  // would end the program.
  std::filesystem::remove_all(_path, ignored);
}

namespace {

/// False once the reader has gone.
bool writeAll(int file, std::string_view text) {
  while (!text.empty()) {
    const auto count = write(file, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    // `write` may take only part of the text, so the loop goes on with what is left.
    text.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

}  // namespace

int runThisProgram(const std::vector<std::string>& arguments, std::string_view first, std::istream* rest) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into `words`, which must stay unchanged until the spawn.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int feed[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (rest) {
    // With close-on-exec the child keeps only the copy on its standard input. Had it also
    // inherited the writing end, it would never see the end of its input.
    if (pipe2(feed, O_CLOEXEC) != 0) throw Error("cannot make a pipe: {}", std::strerror(errno));
    posix_spawn_file_actions_adddup2(&actions, feed[0], STDIN_FILENO);
  }
  // Whatever this process has printed comes before what the new one prints.
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t child = 0;
  const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Once the child holds the only reading end, writing after its death fails instead of blocking
  // on a full pipe.
  if (feed[0] >= 0) close(feed[0]);
  // `posix_spawn` returns the error number itself, hence `failure` and not `errno` in the message.
  if (failure != 0) {
    if (feed[1] >= 0) close(feed[1]);
    throw Error("cannot run {} again: {}", program, std::strerror(failure));
  }

  if (rest) {
    // A child that ends before it has read all of it must not end this process too.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    bool isRead = writeAll(feed[1], first);
    for (std::string line; isRead && std::getline(*rest, line);) isRead = writeAll(feed[1], line + '\n');
    // This is the child's end of input; waiting before it could leave both processes waiting for
    // each other.
    close(feed[1]);
    std::signal(SIGPIPE, previous);
  }

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw Error("lost the driver that went on: {}", std::strerror(errno));
  }
  if (WIFSIGNALED(status)) throw Error("the driver that went on was ended by signal {}", WTERMSIG(status));
  return WEXITSTATUS(status);
}

}  // namespace drive
