// The Wings, Misc Wings and Engine Pylons windows on the airliner: each tab
// edits its part, the element grid keeps ailerons and flaps apart, and a
// pylon's location is typed relative to engine 1.
#include <filesystem>

#include "param_screen_fixture.h"
#include "shell/modal_frame.h"
#include "support/install_aircraft.h"
#include "support/temp_dir.h"

namespace {

class WingsScreen : public ParamScreen {
 protected:
  void up(float x, float y, int k) { click(x + 5.0f + 10.0f * static_cast<float>(k), y + 18.0f); }
};

TEST_F(WingsScreen, TheFirstWingTabShowsItsPlanformAndElementGrid)
{
  open(608, 0, "Wings");
  const veh_wing_class before = design().wing[9];
  frame();
  shot("wings_wing1");
  EXPECT_TRUE(before == design().wing[9]);
  EXPECT_EQ(design().needs_save, 0);
  EXPECT_GT(bright(100, 612, 50, 12), 20);  // semi-length digits
  EXPECT_GT(bright(40, 425, 20, 12), 5);    // the element count
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(WingsScreen, EachTabEditsItsOwnPart)
{
  const struct {
    int window, tab, part;
  } cases[] = {{608, 2, 13}, {608, 4, 17}, {609, 19, 39}, {610, 1, 48}};
  for (const auto& c : cases) {
    open(c.window, c.tab);
    const float before = design().wing[c.part].sweep_design;
    up(280.0f, 565.0f, 1);  // the ones of "sweep"
    EXPECT_FLOAT_EQ(design().wing[c.part].sweep_design, std::min(before + 1.0f, 90.0f))
        << "window " << c.window << " tab " << c.tab;
  }
}

// "import wing" copies the edited wing's part and wing records from the
// aircraft file the user confirms; a cancelled choice copies nothing.
TEST_F(WingsScreen, ImportWingCopiesTheWingOfTheChosenAircraft)
{
  temp_dir root;
  put_install_aircraft(root.path(), "Aircraft/Test/Other.acf");
  std::filesystem::create_directory_symlink(std::filesystem::path(ZV_INSTALL_DIR) / "Resources",
                                            root.path() / "Resources");
  const std::string saved_app_path = app_path;
  app_path = root.str();
  veh.resize(2);
  veh[1].acf_path_rel = "Aircraft/Test/Other.acf";  // the dialog opens in its folder, on its one file
  open(608, 0);
  const float own = design().wing[9].semilen_SEG;
  const auto import = [&](bool confirm) {
    int frames = 0;
    MACIBM_set_modal_frame([&, confirm] {
      if (confirm) return_hit = 1;
      if (++frames > 5) wins.start_win(608);
    });
    click(975.0f, static_cast<float>(screen_dy) - 32.0f);
    MACIBM_set_modal_frame({});
    return_hit = 0;
  };
  import(false);
  EXPECT_FLOAT_EQ(design().wing[9].semilen_SEG, own);
  import(true);
  app_path = saved_app_path;
  ASSERT_GE(veh.size(), 2u);
  EXPECT_FLOAT_EQ(design().wing[9].semilen_SEG, veh[1].wing[9].semilen_SEG);
  EXPECT_NE(design().wing[9].semilen_SEG, own);
  EXPECT_EQ(design().part[9].part_specs_eq, veh[1].part[9].part_specs_eq);
}

TEST_F(WingsScreen, AnAileronClearsTheFlapsAndOtherAileronOfItsElementOnly)
{
  open(608, 0);
  veh_wing_class& w = design().wing[9];
  design().part[9].part_specs_eq = 1;
  w.els = 5;
  for (int e = 2; e <= 3; ++e) w.ailn1[e] = w.flap1[e] = w.flap2[e] = 1, w.ailn2[e] = 0;
  click(136.0f + 46.0f * 3.0f + 16.0f, 377.0f + 3.0f);  // "aileron 2" of element 3
  EXPECT_EQ(w.ailn2[3], 1);
  EXPECT_EQ(w.ailn1[3] + w.flap1[3] + w.flap2[3], 0);
  EXPECT_EQ(w.ailn1[2] + w.flap1[2] + w.flap2[2], 3);
}

TEST_F(WingsScreen, APylonsLongArmIsTypedRelativeToEngineOne)
{
  open(610, 0);
  design().part[0].part_z = 10.0f;
  design().part[40].part_z = 12.0f;
  up(470.0f, 615.0f, 2);  // the ones of "long arm": 2 becomes 3
  EXPECT_FLOAT_EQ(design().part[40].part_z, 13.0f);
}

TEST_F(WingsScreen, ASideOfOneHalfIsShownAsNeitherAndLeftAlone)
{
  open(608, 0);
  design().wing[9].is_right_mult = 0.5f;
  frame();
  EXPECT_FLOAT_EQ(design().wing[9].is_right_mult, 0.5f);
  click(335.0f, 505.0f + 3.0f);
  EXPECT_FLOAT_EQ(design().wing[9].is_right_mult, -1.0f);
}

}  // namespace

#include "fm/flt.h"
#include "shell/fixed_tables.h"

namespace {

class WingsView : public ParamScreen {};

TEST_F(WingsView, TheSecondBoxShowsTheAircraft)
{
  open(608, 0, "Wings");
  frame();
  const std::vector<unsigned char> empty = gl->read_pixels(600, 10, 414, 470);
  MACIBM_fill_trig_tables();
  flt.assign(1, flt_class{});
  flt[0].veh_link = &veh[0];
  veh[0].flt_link = &flt[0];
  veh[0].build_veh_geo(0, 0, 0);
  frame();
  shot("wings_with_aircraft");
  const std::vector<unsigned char> drawn = gl->read_pixels(600, 10, 414, 470);
  int differing = 0;
  for (std::size_t i = 0; i < drawn.size(); i += 4) differing += drawn[i] != empty[i] ? 1 : 0;
  EXPECT_GT(differing, 100);
  veh[0].flt_link = nullptr;
  flt.clear();
}

}  // namespace
