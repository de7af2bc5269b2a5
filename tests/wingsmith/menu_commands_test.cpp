// Wingsmith's file menu without unsaved changes: New restores the default
// airfoil and keeps the current path, Save writes to that path without a
// dialog, Quit ends the frame loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "afl_settings.h"
#include "prefs/stls.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"

namespace {

TEST(WingsmithMenu, NewSaveAndQuit)
{
  temp_dir dir;
  const std::string saved_app_path = app_path;
  app_path = dir.str();
  alert_catcher alerts;
  aifl_one = aifl_one_class{};
  reset_to_default();
  stls.afl_path = "Airfoils/mine.afl";
  aifl_one.cl_max = 1.9f;
  afl_stg.foil_changed = 0;

  APP_handlemenu(300);
  EXPECT_FLOAT_EQ(aifl_one.cl_max, 1.6f);
  EXPECT_EQ(stls.afl_path, "Airfoils/mine.afl");
  EXPECT_EQ(afl_stg.foil_changed, 0);

  afl_stg.foil_changed = 1;
  APP_handlemenu(302);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Airfoils/mine.afl"));
  EXPECT_EQ(afl_stg.foil_changed, 0);

  for (int nothing : {304, 306}) APP_handlemenu(nothing);
  EXPECT_EQ(app_done, 0);
  APP_handlemenu(307);
  EXPECT_EQ(app_done, 1);
  app_done = 0;
  EXPECT_TRUE(alerts.alerts().empty());
  app_path = saved_app_path;
  stls = stls_class{};
}

}  // namespace
