// The weight, fuel and ordnance window in a real window on a small design:
// the totals and their limits, "set to max gross", the side sliders, the
// tank and load clamps and the JATO burn time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "veh/veh.h"

namespace {

class wegt_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    wins.cur_win = 6;
    wins.box_dx = 1024.0f;
    wins.box_dy = 768.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wins.box_dx, 0, wins.box_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    v = std::make_unique<veh_class>();
    f = std::make_unique<flt_class>();
    v->acf_m_empty = 1000.0f;
    v->acf_m_max = 2000.0f;
    v->acf_m_fuel_max_tot = 400.0f;
    v->acf_tank_rat[0] = 0.4f;  // left
    v->acf_tank_xyz[0][0] = -2.0f;
    v->acf_tank_rat[1] = 0.4f;  // right
    v->acf_tank_xyz[1][0] = 2.0f;
    v->acf_tank_rat[2] = 0.2f;  // on the centre line
    v->acf_cgZ_fwd = -0.1f;
    v->acf_cgZ_aft = 0.1f;
    v->acf_average_mac_acf = 1.0f;
    f->veh_link = v.get();
    f->fuel.owner = f.get();
    f->fuel.design = v.get();
  }
  void TearDown() override
  {
    if (!IsSkipped()) mnw.mouse_is_down = 0;
    WidgetWindow::TearDown();
  }
  void draw()
  {
    flt_class* p = f.get();
    frame([p] { p->wegt_wind(); });
  }
  // The button held down at (x, y), as the frame update records a drag.
  void hold(float x, float y, int down)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_is_down = down;
  }
  // Pixels of a box in window units that differ from the empty background
  // (sampled where nothing is drawn).
  int drawn(float x, float y, float w, float h) const
  {
    const float sx = static_cast<float>(window_dx) / wins.box_dx, sy = static_cast<float>(window_dy) / wins.box_dy;
    const auto box = [&](float bx, float by, float bw, float bh) {
      return block(static_cast<int>(bx * sx), static_cast<int>(by * sy), static_cast<int>(bw * sx), static_cast<int>(bh * sy));
    };
    const auto ref = box(700.0f, 100.0f, 4.0f, 4.0f);
    const auto px = box(x, y, w, h);
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
      n += std::abs(px[i] - ref[0]) + std::abs(px[i + 1] - ref[1]) + std::abs(px[i + 2] - ref[2]) > 30 ? 1 : 0;
    return n;
  }
  void save_png(const std::string& name) const
  {
    std::vector<unsigned char> px(static_cast<std::size_t>(window_dx) * window_dy * 4);
    glReadPixels(0, 0, window_dx, window_dy, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    TEX_image_desc desc{};
    desc.width = window_dx;
    desc.height = window_dy;
    desc.format = GL_RGBA;
    TEX_save_png(testing::TempDir() + name, desc, px.data());
  }

  std::unique_ptr<veh_class> v;
  std::unique_ptr<flt_class> f;
};

constexpr float total_row_y = 10.0f + 80.0f - 22.0f;
constexpr float left_row_y = 190.0f + 350.0f - 22.0f - 36.0f;

TEST_F(wegt_window, SetToMaxGrossFillsTheTanksAndGivesThePayloadWhatIsLeft)
{
  draw();
  EXPECT_FLOAT_EQ(f->m_total, 1000.0f);  // the empty aircraft
  press(955.0f, total_row_y);
  draw();
  EXPECT_FLOAT_EQ(f->m_fuel[0], 160.0f);
  EXPECT_FLOAT_EQ(f->m_fuel[2], 80.0f);
  EXPECT_FLOAT_EQ(f->m_fixed, 600.0f);
  draw();
  save_png("wegt_fuel.png");
  EXPECT_FLOAT_EQ(f->m_total, 2000.0f);

  // Already over the maximum: the payload goes to nothing.
  v->acf_m_empty = 1900.0f;
  press(955.0f, total_row_y);
  draw();
  EXPECT_FLOAT_EQ(f->m_fixed, 0.0f);
}

TEST_F(wegt_window, TheLeftSliderFillsOnlyTheLeftTanksAndTanksStayWithinTheirCapacity)
{
  f->m_fuel[1] = 50.0f;
  f->m_fuel[2] = 30.0f;
  // Half-way along the left slider: 1.1 x 2000 / 2 = 1100 kg on the left,
  // twice the tank's share of it, then the next frame's clamp to 160.
  hold(120.0f + 375.0f, left_row_y, 1);
  draw();
  hold(120.0f + 375.0f, left_row_y, 0);
  EXPECT_NEAR(f->m_fuel[0], 2.0f * 0.4f * 1100.0f, 1.0f);
  EXPECT_FLOAT_EQ(f->m_fuel[1], 50.0f);  // right and centre untouched
  EXPECT_FLOAT_EQ(f->m_fuel[2], 30.0f);
  draw();
  EXPECT_FLOAT_EQ(f->m_fuel[0], 160.0f);

  // A tank without a share is held empty; loads stay within the design's.
  f->m_fuel[3] = 20.0f;
  f->m_jettison = 5.0f;
  draw();
  EXPECT_FLOAT_EQ(f->m_fuel[3], 0.0f);
  EXPECT_FLOAT_EQ(f->m_jettison, 0.0f);
}

TEST_F(wegt_window, JatoBurnTimeFollowsItsFuel)
{
  const struct {
    float dur, thrust, sfc, left_before, left_after;
  } rows[] = {
      {0.0f, 0.0f, 0.0f, 3.0f, 0.0f},       // no JATO at all
      {10.0f, 0.0f, 1.0f, 2.0f, 5.0f},      // a duration but no fuel figure: half of it
      {10.0f, 5000.0f, 1.0f, 4.0f, 4.0f},   // kept as its fuel says
      {10.0f, 5000.0f, 1.0f, 40.0f, 10.0f}, // never beyond the duration
  };
  for (const auto& r : rows) {
    v->acf_jato_dur = r.dur;
    v->acf_jato_thrust = r.thrust;
    v->acf_jato_sfc = r.sfc;
    f->jato_left = r.left_before;
    draw();
    EXPECT_NEAR(f->jato_left, r.left_after, 1e-3f) << r.dur << " " << r.thrust << " " << r.left_before;
  }
}

TEST_F(wegt_window, OrdnanceRowsShowOnlyNamedHardPointsAndClearAndReloadThem)
{
  v->wpna[0].v10_att_file_stl = "missile.wpn";
  v->wpn[0].exists = 1;
  v->wpn[1].exists = 1;  // no file name: no row
  press(141.0f, wins.box_dy - 38.0f);  // the "Ordnance" tab
  draw();
  draw();
  save_png("wegt_ordnance.png");
  EXPECT_GT(drawn(50.0f, 293.0f, 130.0f, 20.0f), 200);  // "READY (click-clear)"
  EXPECT_LT(drawn(570.0f, 293.0f, 130.0f, 20.0f), 5);    // hard point 1 has no file

  press(42.0f + 72.0f, 303.0f);
  draw();
  EXPECT_EQ(v->wpn[0].exists, 0);
  EXPECT_EQ(v->wpn[1].exists, 1);
}

}  // namespace
