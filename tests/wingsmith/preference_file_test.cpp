// Wingsmith's own preference file: its keys written in order, floats with
// six decimals, empty texts left out, and read back over the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "afl_settings.h"
#include "prefs/pref_class.h"
#include "prefs/stls.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"

namespace {

// Preferences live in globals, so they are set to defaults before the test and again after it, and
// app_path is restored.
class WingsmithPrefs : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path = app_path;
    app_path = dir.str();
    std::filesystem::create_directories(dir.path() / prefs_path);
    afl_stg = afl_settings{};
    stls = stls_class{};
  }
  void TearDown() override
  {
    app_path = saved_app_path;
    stls = stls_class{};
    afl_stg = afl_settings{};
  }
  // Returns an empty string if the file is missing; the checks on it then fail.
  std::string written() const
  {
    std::ifstream in(dir.path() / prefs_path / "Wingsmith.prf", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  temp_dir dir;
  std::string saved_app_path;
  alert_catcher alerts;
};

TEST_F(WingsmithPrefs, TheSettingsAndTheAirfoilPathAreWrittenAndReadBack)
{
  stls.afl_path = "Airfoils/naca4412_re2.afl";
  afl_stg.full_range = 1;
  afl_stg.lod_e = 0.7f;
  pref.IO_set(pref_main, 1);
  const std::string text = written();
  EXPECT_EQ(text.find("_message_"), std::string::npos) << text;
  // The newlines on both sides make each match a whole line, so a value such as 10 cannot pass for
  // 1.
  const std::size_t range = text.find("\n_full_range 1\n"), ar = text.find("\n_lod_ar 10.000000\n"),
                    e = text.find("\n_lod_e 0.700000\n"), path = text.find("\n_afl_path_rel Airfoils/naca4412_re2.afl\n");
  // These checks must precede the order comparisons: npos is the largest size_t, so a missing path
  // would still pass as coming after _lod_e.
  ASSERT_NE(range, std::string::npos) << text;
  ASSERT_NE(ar, std::string::npos) << text;
  ASSERT_NE(e, std::string::npos) << text;
  ASSERT_NE(path, std::string::npos) << text;
  EXPECT_LT(range, ar);
  EXPECT_LT(ar, e);
  EXPECT_LT(e, path);

  // Both globals are put back first, so the values checked below must come from the file. Only
  // lod_ar proves less, as it was written with its default of 10.
  afl_stg = afl_settings{};
  stls.afl_path = afl_untitled;
  // The second argument picks the direction: 1 wrote the file above, 0 reads it.
  pref.IO_set(pref_main, 0);
  EXPECT_EQ(afl_stg.full_range, 1);
  EXPECT_FLOAT_EQ(afl_stg.lod_e, 0.7f);
  EXPECT_FLOAT_EQ(afl_stg.lod_ar, 10.0f);
  EXPECT_EQ(stls.afl_path, "Airfoils/naca4412_re2.afl");
}

}  // namespace
