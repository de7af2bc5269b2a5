#pragma once
// A fresh temporary folder standing in for the install folder: app_path
// points at it for the life of the test, so relative paths land inside.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "shell/shell_globals.h"
#include "support/temp_dir.h"

class install_folder_test : public ::testing::Test {
 protected:
  install_folder_test() : saved_app_path_(app_path) { app_path = tmp.str(); }
  ~install_folder_test() override { app_path = saved_app_path_; }

  // Writes a file below the install folder, making its folders.
  void put(const std::string& rel, const std::string& contents = "") const { tmp.write(rel, contents); }

  std::string slurp(const std::string& rel) const
  {
    std::ifstream in(tmp.path() / rel, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool exists(const std::string& rel) const
  {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(tmp.path() / rel, ec));
  }

  temp_dir tmp;

 private:
  std::string saved_app_path_;
};
