// The airfoil editor writes airfoil files in the current version, field by
// field, and reads them back: every value to the file's decimals, an old
// version-700 file with the fixed outline, and a file that cannot be opened
// for writing leaves the unsaved-changes flag as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "afl_settings.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "veh/aifl_file_format.h"

namespace {

// A missing file gives an empty vector, because the first getline already fails. The newline that
// ends the last line adds no extra entry, so the size is the number of written lines.
std::vector<std::string> lines_of(const std::filesystem::path& file)
{
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Airfoil names are resolved against the global app_path, so each test points it at its own
// temporary folder and TearDown puts the old value back.
class AirfoilFile : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path = app_path;
    app_path = dir.str();
    aifl_one = aifl_one_class{};
    afl_stg = afl_settings{};
    reset_to_default();
  }
  void TearDown() override { app_path = saved_app_path; }
  temp_dir dir;
  std::string saved_app_path;
  alert_catcher alerts;
};

TEST_F(AirfoilFile, TheDefaultAirfoilIsWrittenInSevenHundredFortyLines)
{
  // Set beforehand, so the 0 below can only come from the save.
  afl_stg.foil_changed = 1;
  save_foil_with_path("Airfoils/new.afl");
  EXPECT_EQ(afl_stg.foil_changed, 0);
  const std::vector<std::string> lines = lines_of(dir.path() / "Airfoils/new.afl");
  // 5 header lines, 721 coefficient rows and 14 outline rows. ASSERT stops the test here, since
  // the indexing below needs the lines to exist.
  ASSERT_EQ(lines.size(), 740u);
  EXPECT_EQ(lines[0], "I");
  EXPECT_EQ(lines[1], "900 version");
  EXPECT_EQ(lines[2], "1234 device type code");
  // rfind from position 0 matches only at the start of the line, so this checks the first six
  // numbers.
  EXPECT_EQ(lines[3].rfind("4.500000 0.100000 0.750000 0.102000 0.250000 -15.000000", 0), 0u) << lines[3];
  std::istringstream words(lines[3]);
  std::vector<std::string> w;
  for (std::string s; words >> s;) w.push_back(s);
  ASSERT_EQ(w.size(), 30u);
  // Words are never empty, so three of them joining to "000" means each is a plain 0 without
  // decimals.
  EXPECT_EQ(w[14] + w[15] + w[16], "000");
  EXPECT_EQ(w[13], "0.006500");
  EXPECT_EQ(lines[4], "alpha cl cd cm:");
  EXPECT_EQ(lines[5].substr(0, 6), "-180.0");
  // Rows are 1 degree apart outside -20 to +20 and 0.1 apart inside: 160 rows reach -20 and 200
  // more reach 0, which makes row 360.
  EXPECT_EQ(lines[5 + 360].substr(0, 6), "   0.0");
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(AirfoilFile, WhatIsWrittenReadsBackToTheFilesDecimals)
{
  aifl_one.cl_max = 1.234567f;
  aifl_one.shape_y[3] = 0.43219f;
  // The tables must be regenerated from the new cl_max before the copy is taken.
  gen_cl_cd_cm();
  const aifl_one_class written = aifl_one;
  save_foil_with_path("a.afl");
  // Cleared, so that matching values must come from the file.
  aifl_one = aifl_one_class{};
  ASSERT_TRUE(load_foil("a.afl"));
  for (const aifl_param p : aifl_param_line) {
    if (p != nullptr) {
      // Six decimals round by at most 5e-7; the rest is slack for float error.
      EXPECT_NEAR(aifl_one.*p, written.*p, 6e-7f);
    }
  }
  for (int r = 0; r < aifl_rows; ++r) {
    ASSERT_NEAR(aifl_one.cl[r], written.cl[r], 6e-6f) << r;
    ASSERT_NEAR(aifl_one.cd[r], written.cd[r], 6e-6f) << r;
    ASSERT_NEAR(aifl_one.cm[r], written.cm[r], 6e-6f) << r;
  }
  EXPECT_NEAR(aifl_one.shape_y[3], 0.43219f, 5e-6f);
  EXPECT_EQ(std::string(aifl_one.path), "a.afl");
}

TEST_F(AirfoilFile, AnOldFileGetsTheFixedOutlineAndIsSavedInTheCurrentVersion)
{
  save_foil_with_path("old.afl");
  std::vector<std::string> lines = lines_of(dir.path() / "old.afl");
  lines[1] = "700 version";
  // Keeps the 5 header lines and 721 coefficient rows, dropping the outline.
  lines.resize(726);
  {
    // The inner scope closes the stream, so everything is on disk before load_foil reads it.
    std::ofstream out(dir.path() / "old.afl", std::ios::binary);
    for (const std::string& l : lines) out << l << '\n';
  }
  aifl_one = aifl_one_class{};
  ASSERT_TRUE(load_foil("old.afl"));
  EXPECT_FLOAT_EQ(aifl_one.shape_y[3], 0.5f);
  save_foil_with_path("old.afl");
  const std::vector<std::string> again = lines_of(dir.path() / "old.afl");
  ASSERT_EQ(again.size(), 740u);
  EXPECT_EQ(again[1], "900 version");
  EXPECT_EQ(again[739], "-0.25000 -0.00000");
}

TEST_F(AirfoilFile, ARefusedHeaderChangesOnlyThePathAndThickness)
{
  dir.write("v800.afl", "I\n800 version\n1234 device type code\n");
  aifl_one.t_rat = 0.2f;
  const float cl_max = aifl_one.cl_max;
  EXPECT_FALSE(load_foil("v800.afl"));
  EXPECT_EQ(std::string(aifl_one.path), "v800.afl");
  // Back from 0.2 although the load failed.
  EXPECT_FLOAT_EQ(aifl_one.t_rat, 0.1f);
  EXPECT_FLOAT_EQ(aifl_one.cl_max, cl_max);
}

TEST_F(AirfoilFile, AFileThatCannotBeWrittenKeepsTheChangesMarked)
{
  // Creating a file inside it makes "blocked" a folder.
  dir.write("blocked/x", "");
  afl_stg.foil_changed = 1;
  // A folder where the file should be.
  save_foil_with_path("blocked");
  EXPECT_EQ(afl_stg.foil_changed, 1);
  EXPECT_FALSE(alerts.alerts().empty());
}

}  // namespace
