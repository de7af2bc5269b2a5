#pragma once
// Airfoil files written as text into a temporary install folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "v9_fixture.h"
#include "veh/aifl_file_format.h"

// An airfoil file with recognisable values: parameter i holds i, every
// table value tells its row and column, and `mark` shifts the lift so two
// versions of one file can be told apart.
struct afl_text_file {
  int version = 900;
  float mark = 0.0f;
  int rows = aifl_rows;
  bool outline = true;
  bool column_line = true;
  bool bogus_angles = false;
  std::string device_line = "1234 device type code";
  std::map<int, std::string> row_override;

  float cl(int row) const { return mark + 0.001f * static_cast<float>(row) - 0.3f; }
  float cd(int row) const { return 0.006f + 0.00001f * static_cast<float>(row); }
  float cm(int row) const { return -0.1f + 0.0001f * static_cast<float>(row); }
  float shape_x(int p) const { return -0.25f + 0.05f * static_cast<float>(p); }
  float shape_y(int p) const { return 0.5f - 0.07f * static_cast<float>(p); }

  std::string text() const
  {
    std::string t = "I\n" + std::to_string(version) + " version\n" + device_line + "\n";
    for (int i = 1; i <= 30; ++i) t += std::to_string(i) + (i < 30 ? " " : "\n");
    if (column_line) t += std::string(aifl_column_line) + "\n";
    char line[128];
    for (int r = 0; r < rows; ++r) {
      const auto o = row_override.find(r);
      if (o != row_override.end()) {
        t += o->second + "\n";
        continue;
      }
      const double alpha = bogus_angles ? 1234.5 : aifl_row_alpha(r);
      std::snprintf(line, sizeof line, "%6.1f %8.5f %8.5f %8.5f\n", alpha, cl(r), cd(r), cm(r));
      t += line;
    }
    if (version == 900 && outline)
      for (int p = 0; p < aifl_shape_points; ++p) {
        std::snprintf(line, sizeof line, "%8.5f %8.5f\n", shape_x(p), shape_y(p));
        t += line;
      }
    return t;
  }
};

// A temporary install folder for the life of the test, with Log.txt caught.
class airfoil_install : public ::testing::Test {
 protected:
  airfoil_install() : saved_app_path_(app_path) { app_path = dir.str(); }
  ~airfoil_install() override { app_path = saved_app_path_; }

  void write(const std::string& relative, const std::string& text) const { dir.write(relative, text); }

  temp_dir dir;
  captured_log log;

 private:
  std::string saved_app_path_;
};
