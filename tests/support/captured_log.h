#pragma once
// Log.txt redirected into a temporary folder for the life of the object,
// so a test can read what the code under test logged.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/shell_globals.h"
#include "support/temp_dir.h"

class captured_log {
 public:
  captured_log() : path_(dir_.path() / "Log.txt")
  {
    if (xer.is_open()) xer.close();
    xer.open(path_, std::ios::out | std::ios::trunc);
  }
  ~captured_log()
  {
    if (xer.is_open()) xer.close();
  }
  captured_log(const captured_log&) = delete;
  captured_log& operator=(const captured_log&) = delete;

  std::string text() const
  {
    xer.flush();
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  temp_dir dir_;
  std::filesystem::path path_;
};
