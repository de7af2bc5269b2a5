#pragma once
// Points the calculation report stream at a file of its own for the life
// of the object, so a test can read what a stage wrote.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <sstream>
#include <string>

#include "shell/shell_globals.h"

struct captured_report {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("zv_report_" + std::to_string(::getpid()) + ".txt");
  captured_report()
  {
    if (cyc.is_open()) cyc.close();
    cyc.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    cyc.setf(std::ios::fixed);
  }
  ~captured_report()
  {
    cyc.close();
    std::filesystem::remove(path);
  }
  captured_report(const captured_report&) = delete;
  captured_report& operator=(const captured_report&) = delete;
  std::string text()
  {
    cyc.flush();
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};
