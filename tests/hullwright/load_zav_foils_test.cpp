// The editor's airfoil loading: the wings in use get their airfoils once
// per aircraft file, a forced call or another file loads them again, and
// blades beyond the propeller count are left alone.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "veh/veh.h"

namespace {

class ZavFoils : public ::testing::Test {
 protected:
  void SetUp() override
  {
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    d.veh_clear(0);
    d.acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    ASSERT_EQ(d.IO_veh(0), 1);
    for (veh_wing_class& w : d.wing) w.afl_R0 = w.afl_R1 = w.afl_T0 = w.afl_T1 = nullptr;
    d.acf_num_prop = 1;
    d.wing[1].afl_file_R0 = d.wing[0].afl_file_R0;
  }
  veh_class d;
  alert_catcher alerts;
};

TEST_F(ZavFoils, WingsInUseLoadOncePerFileAndBladesBeyondTheCountNot)
{
  d.acf_path_rel += "x";  // a path not loaded before in this process
  d.load_zav_foils(0);
  EXPECT_NE(d.wing[0].afl_R0, nullptr);
  EXPECT_EQ(d.wing[1].afl_R0, nullptr);  // blade 1 of a one-propeller design
  EXPECT_TRUE(alerts.alerts().empty());

  // Put into use: loaded at the next call; already loaded: not read again.
  const int unused = 30;
  d.part[unused].part_specs_eq = 1;
  d.wing[unused].afl_file_R0 = d.wing[0].afl_file_R0;
  d.wing[0].afl_R0 = nullptr;
  d.load_zav_foils(0);
  EXPECT_NE(d.wing[unused].afl_R0, nullptr);
  EXPECT_EQ(d.wing[0].afl_R0, nullptr);

  d.load_zav_foils(1);
  EXPECT_NE(d.wing[0].afl_R0, nullptr);
  d.wing[0].afl_R0 = nullptr;
  d.acf_path_rel += "y";  // saved under a new name
  d.load_zav_foils(0);
  EXPECT_NE(d.wing[0].afl_R0, nullptr);
}

}  // namespace
