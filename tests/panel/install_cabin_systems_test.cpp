// The airliner's cabin pressure gauges, cabin altitude selector and
// hydraulic pressure gauges and the helicopter's transmission oil gauges,
// drawn from the generated pictures, follow the aircraft. With
// ZV_PANEL_SHOT_DIR set, the frames are written there as pictures to look at.
#include "panel_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "ogl/ogl_back_tex.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "support/alert_catcher.h"
#include "ui/mbar.h"

namespace {

// Loads an aircraft, draws its panel, changes the flight state and draws again, then counts the
// pixels that changed around a gauge. load() has to run first, because it fills the panel records
// that rec() searches and links flt[0] to the aircraft. draw() returns a whole frame, and
// changed() compares two of them around one record. The state is in the globals veh, flt and mnw,
// so TearDown clears the flight and the mouse before the base class finishes.
class InstallCabinSystems : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    open_on_install(1280, 768);
  }
  void TearDown() override
  {
    flt.clear();
    mnw = mnw_record{};
    panel_test::TearDown();
  }
  void load(const char* path)
  {
    veh.assign(1, veh_class{});
    acf().veh_clear(0);
    acf().acf_path_rel = path;
    ASSERT_EQ(acf().IO_veh(0), 1);
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
    flt.assign(1, flt_class{});
    flt[0].veh_link = &acf();
    // The buses are live before the first frame, so the two frames a test compares differ by the
    // values it set and not by the supply.
    for (float& v : flt[0].bus_volts) v = 28.0f;
  }
  const veh_panl_class& rec(int type, int nth = 0) const
  {
    // nth counts down only on records that have the type and pass use_this_ins, because && stops
    // before nth-- otherwise. With nth 1 the first match lowers it to 0 and the second is
    // returned.
    for (std::size_t i = 0; i < acf().panl.size(); ++i)
      if (acf().panl[i].ins_type == type && use_this_ins(static_cast<int>(i), 0) && nth-- == 0) return acf().panl[i];
    ADD_FAILURE() << "no " << inst_enum_to_string(type);
    return acf().panl[0];
  }
  std::vector<unsigned char> draw(float x = -100, float y = -100, bool down = false)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    // The press lasts for this one pass and is released below, so a later draw() does not click
    // again. The default position of -100, -100 lies outside the window.
    mnw.mouse_went_down = mnw.mouse_is_down = down ? 1 : 0;
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update_panel(panel_pass_panel, 0);
    mnw.mouse_went_down = mnw.mouse_is_down = 0;
    return gl->read_pixels(0, 0, 1280, 768);
  }
  // Pixels that differ between two frames within r of the record's centre,
  // on a panel dx narrower than the window (which centres it).
  static int changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
                     const veh_panl_class& q, int r, int dx = 0)
  {
    int n = 0;
    // A narrower panel sits in the middle of the window, so its records shift right by half the
    // difference: 1280 - 1024 = 256 moves them 128 pixels.
    const int cx = static_cast<int>(q.ins_x) + dx / 2;
    for (int y = static_cast<int>(q.ins_y) - r; y < static_cast<int>(q.ins_y) + r; ++y)
      for (int x = cx - r; x < cx + r; ++x) {
        if (x < 0 || x >= 1280 || y < 0 || y >= 768) continue;
        const std::size_t p = (static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x)) * 4;
        // The red, green and blue differences are added and must exceed 60, so a grey change of 20
        // in each channel does not count and 21 does. Alpha is ignored.
        n += std::abs(a[p] - b[p]) + std::abs(a[p + 1] - b[p + 1]) + std::abs(a[p + 2] - b[p + 2]) > 60 ? 1 : 0;
      }
    return n;
  }
  static void shot(const std::vector<unsigned char>& px, const std::string& name)
  {
    const char* dir = std::getenv("ZV_PANEL_SHOT_DIR");
    if (dir == nullptr) return;
    write_gl_pixels_png(std::string(dir) + "/" + name + ".png", px, 1280, 768);
  }
};

TEST_F(InstallCabinSystems, AirlinerCabinGaugesSelectorAndHydraulicsFollowTheAircraft)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  load("Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf");
  ASSERT_GT(acf().acf_hyd_max_p, 0.0f);
  flt_class& f = flt[0];
  f.cabin_altitude_set_m_msl = 6000.0f;
  f.max_allowable_altitude_ft = 40000.0f;
  const auto ground = draw();
  f.cabin_altitude_actual_m_msl = 6500.0f;
  f.cabin_vvi_actual_m_msec = 600.0f;
  f.hydraulic_pressure_ratio = f.hydraulic_pressure_ratio2 = 0.8f * acf().acf_hyd_max_p;
  const veh_panl_class& sel = rec(inst_press_cabin_alt_set);
  // This presses 5 right of and 14 below the selector's centre. One press adds 50, from 6000 to
  // 6050.
  draw(sel.ins_x + 5, sel.ins_y - 19 + 5, true);
  EXPECT_FLOAT_EQ(f.cabin_altitude_set_m_msl, 6050.0f);
  const auto cruise = draw();
  EXPECT_GT(changed(ground, cruise, rec(inst_press_cabin_alt), 34), 40) << "cabin altitude needles";
  EXPECT_GT(changed(ground, cruise, rec(inst_press_cabin_vvi), 34), 20) << "cabin climb needle";
  EXPECT_GT(changed(ground, cruise, rec(inst_sqr_hydP, 0), 20), 10) << "hydraulic system 1";
  EXPECT_GT(changed(ground, cruise, rec(inst_sqr_hydP, 1), 20), 10) << "hydraulic system 2";
  EXPECT_GT(changed(ground, cruise, sel, 30), 4) << "the selector's drums";
  EXPECT_TRUE(alerts.alerts().empty());
  shot(cruise, "airliner_cabin_and_hydraulics");
}

TEST_F(InstallCabinSystems, HelicopterTransmissionGaugesFollowTheTransmission)
{
  if (!gl) GTEST_SKIP() << "no display";
  load("Aircraft/Helicopters/Wren 5T/Wren 5T.acf");
  ASSERT_GT(acf().acf_max_xmsn_P, 0.0f);
  const auto cold = draw();
  // Fractions of the aircraft's own limits keep the needles on the scale whatever the file gives
  // as the maximum.
  flt[0].xmsn_press = 0.7f * acf().acf_max_xmsn_P;
  flt[0].xmsn_temp = 0.6f * acf().acf_max_xmsn_T;
  const auto warm = draw();
  const int narrower = 1280 - 1024;
  EXPECT_GT(changed(cold, warm, rec(inst_xmsn_oilP), 20, narrower), 10);
  EXPECT_GT(changed(cold, warm, rec(inst_xmsn_oilT), 20, narrower), 10);
  shot(warm, "helicopter_transmission");
}

}  // namespace
