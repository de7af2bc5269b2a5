#pragma once
// Starting the real programs of the assembled install folder from a test
// and reading what they leave there.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline const std::string install_dir = std::string(ZV_INSTALL_DIR) + "/";

inline std::string read_file(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A program started on the display, killed if the test ends early.
class running_program {
 public:
  running_program(const std::string& name, const std::vector<std::string>& args)
  {
    pid_ = fork();
    if (pid_ == 0) {
      std::vector<char*> argv;
      const std::string path = install_dir + name;
      argv.push_back(const_cast<char*>(path.c_str()));
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(path.c_str(), argv.data());
      _exit(127);
    }
  }
  ~running_program()
  {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool exited() const { return exited_; }
  // Exit status once the program has ended, -1 while it runs or when it died.
  bool poll_exit(int& status)
  {
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) != pid_) return false;
    pid_ = -1;
    exited_ = true;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
};

