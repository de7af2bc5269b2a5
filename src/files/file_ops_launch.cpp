/*
 * Forks, runs the requested program in the child and ends the parent. The launch is logged first,
 * with the log lock released before the fork.
 */
#include "files/file_ops_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "files/file_ops.h"
#include "shell/finishup.h"
#include "shell/shell_globals.h"

int launch_app(const std::string& program, const std::string& args, int quit)
{
  std::string path = program;
  if (!path.empty() && path.back() == '/') path.pop_back();
  path = full_path_of(path);

  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "Launching: " << path << " with " << args << "\n";
    xer.flush();
  }

  // Everything the child needs is built before the fork: after it, the
  // child may only exec or leave.
  std::string path_flag = "-path";
  std::string arg = args;
  // These pointers refer into path, path_flag and arg, which must stay unchanged until execv.
  std::vector<char*> argv{path.data()};
  if (!args.empty()) {
    argv.push_back(path_flag.data());
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) return errno;
  if (pid == 0) {
    execv(path.c_str(), argv.data());
    // _exit skips the exit handlers and stream flushing inherited from the parent. An execv
    // failure shows only in the child's exit status.
    _exit(errno);
  }

  if (quit) MACIBM_finishup(1);
  std::exit(1);
}
