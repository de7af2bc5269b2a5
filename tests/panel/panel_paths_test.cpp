// Where panel and instrument images are looked for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "acdraw/panel_paths.h"
#include "shell/shared_constants.h"
#include "veh/veh.h"

namespace {

// Checks the path strings that panel_path and ins_paths write into their output arguments. Each
// test sets fields of veh[0] and compares the results with full expected paths. The fixture gives
// every test one fresh aircraft and empties the global list afterwards.
class PanelPaths : public ::testing::Test {
 protected:
  void SetUp() override { veh.assign(1, veh_class{}); }
  void TearDown() override { veh.clear(); }
};

TEST_F(PanelPaths, PanelPathsBySourceAndView)
{
  veh[0].acf_path_rel = "Aircraft/R/izuzi.acf";
  struct path_case {
    int source, view;
    std::string want;
  } cases[] = {
      {0, 0, "Aircraft/R/izuzi_panel.png"},
      {0, 8, "Aircraft/R/izuzi_panel_LIT.png"},
      {1, 8, "Aircraft/R/cockpit/-panels-/panel_LIT.png"},
      {2, 0, "Aircraft/R/cockpit/-panels-/Panel_General.png"},
      {3, 0, bmp_path + "cockpit/-panels-/Panel_General.png"},
      {3, 9, "unchanged"},
  };
  for (const path_case& c : cases) {
    // The preset text shows whether the call wrote anything: source 3 with view 9 returns true yet
    // leaves it alone.
    std::string p = "unchanged";
    EXPECT_TRUE(panel_path(c.source, c.view, p));
    EXPECT_EQ(p, c.want) << c.source << " " << c.view;
  }
  veh[0].acf_path_rel = std::string(500, 'a');
  std::string p = "unchanged";
  EXPECT_FALSE(panel_path(0, 0, p)) << "too long: refused, not fatal";
  EXPECT_EQ(p, "unchanged");
}

TEST_F(PanelPaths, GenericInstrumentsUseTheirOwnImageUnderGeneric)
{
  veh[0].acf_path_rel = "Aircraft/R/izuzi.acf";
  veh[0].panl.resize(2);
  // Record 0 lies before the 3-D start and record 1 on it, so two otherwise equal records differ
  // in own_panel: cockpit against cockpit_3d.
  veh[0].panel_inst_3d = 1;
  for (veh_panl_class& rec : veh[0].panl) {
    rec.ins_type = 802;  // gen_needle
    std::strcpy(rec.pngfile, "needle1");
  }
  std::string shared, own_2d, own_panel;
  ins_paths(0, shared, own_2d, own_panel);
  EXPECT_EQ(own_2d, "Aircraft/R/cockpit/generic/needle1.png");
  EXPECT_EQ(own_panel, own_2d);
  EXPECT_EQ(shared, bmp_path + "cockpit/generic/gen_needle.png");
  ins_paths(1, shared, own_2d, own_panel);
  EXPECT_EQ(own_panel, "Aircraft/R/cockpit_3d/generic/needle1.png");
  // With every byte filled the name counts as empty, leaving just the folder and ".png", instead
  // of a read running on past the field.
  std::memset(veh[0].panl[1].pngfile, 'x', sizeof veh[0].panl[1].pngfile);  // no terminator
  ins_paths(1, shared, own_2d, own_panel);
  EXPECT_EQ(own_2d, "Aircraft/R/cockpit/generic/.png");
}

}  // namespace
