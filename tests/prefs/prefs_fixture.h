#pragma once
// An install folder of its own for each test, with an empty preferences
// folder, and helpers to read the files the test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "prefs/pref_class.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "utl/cmdline.h"

class prefs_test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    app_path = dir.str();
    cmdline.clear();
    std::filesystem::create_directories(dir.path() / prefs_path);
  }
  void TearDown() override
  {
    cmdline.clear();
    app_path.clear();
  }

  std::filesystem::path file_of(int kind) const { return dir.path() / pref_text_file_path(kind); }

  std::string text_of(int kind) const
  {
    std::ifstream in(file_of(kind), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Writes a file of the kind: the header lines, then body.
  void write_file(int kind, const std::string& body) const
  {
    std::ofstream(file_of(kind), std::ios::binary) << "I\n10 version\n" << body;
  }

  // The keys of the written file, in order, past the two header lines.
  std::vector<std::string> keys_of(int kind) const
  {
    std::istringstream in(text_of(kind));
    std::vector<std::string> keys;
    std::string line;
    for (int n = 0; std::getline(in, line); ++n)
      if (n >= 2) keys.push_back(line.substr(0, line.find(' ')));
    return keys;
  }

  // The value text of a key in the written file; "?" when absent.
  std::string value_of(int kind, const std::string& key) const
  {
    std::istringstream in(text_of(kind));
    std::string line;
    while (std::getline(in, line))
      if (line.compare(0, key.size() + 1, key + ' ') == 0) return line.substr(key.size() + 1);
    return "?";
  }

  void set_command_line(std::vector<const char*> args)
  {
    args.insert(args.begin(), "zarvex");
    cmdline.init_unix(static_cast<int>(args.size()), args.data());
  }

  temp_dir dir;
  alert_catcher alerts;
};
