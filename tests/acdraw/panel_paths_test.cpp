// Where the user aircraft's panel images are looked for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "acdraw/panel_paths.h"
#include "shell/shared_constants.h"
#include "veh/veh.h"

namespace {

// Checks the image paths derived from the user aircraft's file path and panel data, without
// opening an image. panel_path is tried over kinds and variants, and ins_paths over instruments
// that fill three outputs: the shared image, the aircraft's own, and the one for the instrument's
// own panel. Both read the global veh, so each test starts from a fresh veh[0] and changes only
// what it needs.
class panel_paths : public testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(veh_slots, veh_class{});
    veh[0].acf_path_rel = "Aircraft/R/izuzi.acf";
    veh[0].acf_cockpit_type = 0;
  }
  void TearDown() override { veh.clear(); }
};

TEST_F(panel_paths, PanelBackgroundsByKindAndVariant)
{
  // Variant 8 gives the lit image of a kind. "unchanged" marks pairs for which panel_path must
  // leave its output alone.
  const struct {
    int kind, variant;
    const char* expected;
  } cases[] = {
      {0, 0, "Aircraft/R/izuzi_panel.png"},
      {0, 8, "Aircraft/R/izuzi_panel_LIT.png"},
      {1, 8, "Aircraft/R/cockpit/-panels-/panel_LIT.png"},
      {1, 9, "Aircraft/R/cockpit_3d/-panels-/panel.png"},
      {2, 0, "Aircraft/R/cockpit/-panels-/Panel_General.png"},
      {3, 8, ""},  // filled below: the shared lit panel
      {3, 9, "unchanged"},
      {4, 0, "unchanged"},
      {0, 10, "unchanged"},
  };
  for (const auto& c : cases) {
    // Reset for each case, so a path left by the previous one cannot pass for an untouched output.
    std::string path = "unchanged";
    panel_path(c.kind, c.variant, path);
    const std::string want = c.kind == 3 && c.variant == 8 ? bmp_path + "cockpit/-panels-/Panel_General_LIT.png" : c.expected;
    EXPECT_EQ(path, want) << c.kind << " " << c.variant;
  }
}

TEST_F(panel_paths, ANameWithoutExtensionKeepsItsWholeName)
{
  veh[0].acf_path_rel = "Aircraft/R/plane";
  std::string path;
  panel_path(0, 0, path);
  EXPECT_EQ(path, "Aircraft/R/plane_panel.png");
}

TEST_F(panel_paths, AnOverlongPathIsRefusedWithoutAnAlert)
{
  // 9 + 500 + 4 = 513 characters before any panel suffix is added.
  veh[0].acf_path_rel = "Aircraft/" + std::string(500, 'x') + ".acf";
  std::string path = "unchanged";
  EXPECT_FALSE(panel_path(0, 0, path));
  EXPECT_EQ(path, "unchanged");
}

TEST_F(panel_paths, InstrumentsOfThe2DAnd3DPanels)
{
  veh_class& v = veh[0];
  v.panl.resize(3);
  // With 1 here, instrument 0 resolves to the cockpit folder, and instruments 1 and 2 to
  // cockpit_3d.
  v.panel_inst_3d = 1;
  v.panl[0].ins_type = v.panl[1].ins_type = 6;
  std::string shared, own, own_panel;
  ins_paths(0, shared, own, own_panel);
  EXPECT_EQ(shared, bmp_path + "cockpit/" + ins_path[6]);
  EXPECT_EQ(own, "Aircraft/R/cockpit/" + ins_path[6]);
  // For a 2D instrument the two aircraft paths coincide.
  EXPECT_EQ(own_panel, own);
  std::string shared3, own3, own_panel3;
  ins_paths(1, shared3, own3, own_panel3);
  EXPECT_EQ(shared3, shared);
  EXPECT_EQ(own_panel3, "Aircraft/R/cockpit_3d/" + ins_path[6]);

  // A user-defined needle names its own image, under "generic/".
  v.panl[2].ins_type = 802;
  std::strcpy(v.panl[2].pngfile, "needle1");
  ins_paths(2, shared, own, own_panel);
  EXPECT_EQ(own, "Aircraft/R/cockpit/generic/needle1.png");
  EXPECT_EQ(own_panel, "Aircraft/R/cockpit_3d/generic/needle1.png");
  // The shared path ignores the instrument's own image name and uses the stock needle.
  EXPECT_EQ(shared, bmp_path + "cockpit/generic/gen_needle.png");

  // An unterminated name is cleared in the design.
  std::memset(v.panl[2].pngfile, 'a', sizeof v.panl[2].pngfile);
  // The memset left no terminating zero in the whole field. The call must empty the name in veh
  // itself, which leaves just ".png" as the file name.
  ins_paths(2, shared, own, own_panel);
  EXPECT_EQ(own, "Aircraft/R/cockpit/generic/.png");
  EXPECT_EQ(v.panl[2].pngfile[0], 0);
}

}  // namespace
