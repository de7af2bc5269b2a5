// The approach profile strip: which approach it shows, and what a pilot
// sees drawn: the glide path from the aim point, the aircraft on it, the
// recorded path with its gear and flap changes, the marker beacons.
#include <gtest/gtest.h>

#include <cmath>

#include "ogl/ogl_colors.h"
#include "sim/snap.h"
#include "sim/snap_io.h"
#include "systems/appr.h"
#include "veh/veh.h"
#include "views/map_profile.h"
#include "views/pmap_layout.h"
#include "windows/map_fixture.h"

namespace {

vec_apt_struct runways(std::initializer_list<float> headings)
{
  vec_apt_struct a;
  for (float h : headings) {
    vec_rwy_struct r;
    r.heading = h;
    a.runways.push_back(r);
  }
  return a;
}

TEST(map_profile_rules, GridStepKeepsLinesApart)
{
  struct row {
    float zoom;
    int step_ft;
  };
  // At zoom 5, 20 points are some 729 ft: 500 ft lines, 13.7 points apart.
  for (const row r : {row{5, 500}, {100, 100}, {20, 200}, {3, 1000}, {1.5f, 2000}, {0.5f, 5000}})
    EXPECT_EQ(profile_grid_step_ft(r.zoom * 0.003f), r.step_ft) << r.zoom;
  EXPECT_NEAR(500 * 0.3048f * 6 * 5 * 0.003f, 13.7f, 0.05f);
}

TEST(map_profile_rules, PicksTheBestAlignedRunwayEnd)
{
  struct row {
    vec_apt_struct apt;
    float psi;
    bool found;
    int rwy, end;
  };
  const row rows[] = {
      // 179 degrees off end 1: the opposite end of the same runway wins.
      {runways({10}), 191, true, 0, 1},
      {runways({10}), 12, true, 0, 0},
      // Two ends within 1 % of each other: the one met first stays.
      {runways({100, 100.5f}), 0.0f + 200.0f, true, 0, 1},
      {runways({90, 45}), 50, true, 1, 0},
      {runways({}), 50, false, -1, -1},
  };
  for (const row& r : rows) {
    int rwy = -1, end = -1;
    EXPECT_EQ(profile_pick_runway_end(r.apt, r.psi, rwy, end), r.found) << r.psi;
    EXPECT_EQ(rwy, r.rwy) << r.psi;
    EXPECT_EQ(end, r.end) << r.psi;
  }
}

// How far the colour at (x, y) is from an index of the colour table.
int off_colour(const gl_test_context& gl, int x, int y, int col)
{
  float c[3];
  OGL_index_rgb(col, c);
  const auto p = gl.pixel(x, y);
  int d = 0;
  for (int i = 0; i < 3; ++i) d += std::abs(p[static_cast<std::size_t>(i)] - static_cast<int>(c[i] * 255.0f + 0.5f));
  return d;
}

class map_profile : public map_window_test {
 protected:
  void SetUp() override
  {
    map_window_test::SetUp();
    if (!gl) return;
    wins.box_dx = width;
    wins.box_dy = height;
    pmap.map_has_gs = 1;
    pmap.map_scale = 15.0f;  // 0.045 points per metre: 8 km fill 360 points
    layout = pmap_layout_for(pmap, width, height, false);
    stg.current_apt = ksea;
    // The runways' lengths, from their ends in this frame.
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    for (vec_rwy_struct& r : vec_apt[ksea].runways) r.build_cache();
    // The pulsing colour of the aircraft, as a frame leaves it.
    colr.slots[94][0] = 1.0f;
    colr.slots[94][1] = 0.85f;
    colr.slots[94][2] = 0.1f;
    appr = appr_class{};
    appr.ints[0] = appr.ints[1] = -1;
    veh.assign(1, veh_class{});
    veh[0].acf_flap_detents = 4;
    for (int d = 0; d < 4; ++d) veh[0].acf_flap1_dn[d] = 10.0f * d;
    snap[0] = snap_class{};
    snap[0].gear_word = snap_gear_word;
    snap[0].gear_mask = snap_gear_mask;
    snap[0].flap_byte = snap_flap_byte;
    flt[0].psi = 180.0f;  // southbound, onto KSEA's 16s
    aim = profile_aim_point();
    // The landing direction, local x east and z south.
    int r = 0, e = 0;
    ASSERT_TRUE(profile_pick_runway_end(vec_apt[ksea], flt[0].psi, r, e));
    const float hd = (vec_apt[ksea].runways[r].heading + 180.0f * e) * 0.0174533f;
    dir_x = std::sin(hd);
    dir_z = -std::cos(hd);
  }
  void TearDown() override
  {
    snap[0] = snap_class{};
    veh.clear();
    appr = appr_class{};
    stg = stg_record{};
    map_window_test::TearDown();
  }
  // The local point d metres short of the aim point, h metres above it.
  void on_approach(float d, float h, float& x, float& y, float& z) const
  {
    double lon = 0, lat = 0, ele = 0;
    geoid.xyz_to_lle(aim.x - d * dir_x, 0, aim.z - d * dir_z, lon, lat, ele);
    geoid.lle_to_xyz(lon, lat, aim.elev + h, x, y, z);
  }
  void put_user(float d, float h)
  {
    float x, y, z;
    on_approach(d, h, x, y, z);
    flt[0].local_x = x;
    flt[0].local_y = y;
    flt[0].local_z = z;
    flt[0].ele_mtr = aim.elev + h;
  }
  // A recorded approach down the 3-degree path from 8 km to d_end, one
  // sample per 100 m; gear down from 6.5 km, flaps to detent 2 from 4 km.
  void record_approach(float d_end)
  {
    float t = 0;
    for (float d = 8000; d >= d_end; d -= 100, t += 2) {
      shot_struct s;
      on_approach(d, d * std::tan(3.0f * 0.0174533f), s.lead[0], s.lead[1], s.lead[2]);
      s.flts[0] = t;
      if (d <= 6500) s.ints[snap_gear_word] = static_cast<std::int32_t>(snap_gear_mask);
      s.byts[snap_flap_byte] = d <= 4000 ? 128 : 0;
      snap[0].append(s);
    }
  }
  float x0() const { return layout.L + 15.0f; }
  float px_of(float d) const { return x0() + pmap.map_scale * 0.003f * d; }
  float py_of(float h) const { return layout.B + h * 6.0f * pmap.map_scale * 0.003f; }

  pmap_layout layout;
  pmap_aim_point aim;
  float dir_x = 0, dir_z = 0;
};

TEST_F(map_profile, NonPrecisionApproachShowsGlidePathAircraftAndRecordedPath)
{
  EXPECT_FALSE(aim.precision);
  EXPECT_EQ(aim.gs_deg, 3.0f);
  EXPECT_EQ(aim.caption.rfind("Profile for: Non-precision approach to " + vec_apt[ksea].name + " 16", 0), 0u)
      << aim.caption;
  // The aim point lies 900 ft past the threshold of the end landed on.
  int r = 0, e = 0;
  profile_pick_runway_end(vec_apt[ksea], flt[0].psi, r, e);
  const vec_rwy_struct& rw = vec_apt[ksea].runways[r];
  float tx, ty, tz;
  geoid.lle_to_xyz(e ? rw.end2_lon : rw.end1_lon, e ? rw.end2_lat : rw.end1_lat, 0, tx, ty, tz);
  EXPECT_NEAR(std::hypot(aim.x - tx, aim.z - tz), 274.32f, 3.0f);

  const float tan3 = std::tan(3.0f * 0.0174533f);
  record_approach(3000);
  put_user(3200, 3200 * tan3);
  map_profile_strip(layout, width);
  put_user(3000, 3000 * tan3);
  map_profile_strip(layout, width);
  shot("map_profile.png");

  // The strip's background, its grid every 500 ft and the glide path's
  // centre line from the aim point.
  EXPECT_LT(off_colour(*gl, 100, static_cast<int>(layout.B + 5), 67), 30);
  const int x_mid = static_cast<int>(px_of(1500)), y_mid = static_cast<int>(py_of(1500 * tan3));
  EXPECT_LT(std::min({off_colour(*gl, x_mid, y_mid - 1, 85), off_colour(*gl, x_mid, y_mid, 85),
                      off_colour(*gl, x_mid, y_mid + 1, 85)}),
            60);
  // The aircraft sits on the path and, moving closer, faces the aim point:
  // nose to the left, fin to the right.
  const int ax = static_cast<int>(px_of(3000)), ay = static_cast<int>(py_of(3000 * tan3));
  EXPECT_LT(off_colour(*gl, ax - 20, ay, 94), 40);
  EXPECT_LT(off_colour(*gl, ax + 28, ay + 11, 94), 40);
  EXPECT_GT(off_colour(*gl, ax - 28, ay + 11, 94), 40);
  // The recorded path 6 km out, on the glide path, in the path colours.
  const int rx = static_cast<int>(px_of(6050)), ry = static_cast<int>(py_of(6050 * tan3));
  int best = 999;
  for (int dy = -2; dy <= 2; ++dy) best = std::min({best, off_colour(*gl, rx, ry + dy, 101), off_colour(*gl, rx, ry + dy, 102)});
  EXPECT_LT(best, 60);
  // The gear change's box hangs below its point, the flaps' box above.
  const int gx = static_cast<int>(px_of(6500)), gy = static_cast<int>(py_of(6500 * tan3));
  EXPECT_LT(off_colour(*gl, gx + 2, gy - 15, 85), 30);
  const int fx = static_cast<int>(px_of(4000)), fy = static_cast<int>(py_of(4000 * tan3));
  EXPECT_LT(off_colour(*gl, fx + 2, fy + 15, 85), 30);
  EXPECT_GT(off_colour(*gl, fx + 2, fy - 15, 85), 30);
}

TEST_F(map_profile, PrecisionApproachDrawsMarkersThatShareTheLocalizersName)
{
  add_nav(nav_type_ils_loc, 47.46f, -122.31f, "ISEA", "KSEA 16L ILS-cat-I", 11090);
  add_nav(nav_type_gs, 47.46f, -122.31f, "ISEA", "KSEA 16L GS", 11090);
  appr.ints[0] = static_cast<int>(vec_nav.size()) - 2;
  appr.ints[1] = static_cast<int>(vec_nav.size()) - 1;
  appr.ant_x = aim.x;
  appr.ant_z = aim.z;
  appr.ant_elev = aim.elev;
  appr.gs_path_deg = 3.0f;
  // An outer marker 7 km out on the same approach, and one that shares
  // only seven leading characters 5 km out.
  double lon = 0, lat = 0, ele = 0;
  float x, y, z;
  on_approach(7000, 0, x, y, z);
  geoid.xyz_to_lle(x, y, z, lon, lat, ele);
  add_nav(nav_type_outer_marker, static_cast<float>(lat), static_cast<float>(lon), "", "KSEA 16L OM", 0);
  on_approach(5000, 0, x, y, z);
  geoid.xyz_to_lle(x, y, z, lon, lat, ele);
  add_nav(nav_type_outer_marker, static_cast<float>(lat), static_cast<float>(lon), "", "KSEA 16R OM", 0);
  put_user(3000, 150);

  const pmap_aim_point p = profile_aim_point();
  EXPECT_TRUE(p.precision);
  EXPECT_EQ(p.caption, "Profile for: KSEA 16L ILS-cat-I.");
  map_profile_strip(layout, width);
  shot("map_profile_ils.png");
  // The marker's wedge stands over its place; the other has none.
  const int my = static_cast<int>(layout.B + 150);
  EXPECT_GT(off_colour(*gl, static_cast<int>(px_of(7000)), my, 67), 10);
  EXPECT_LT(off_colour(*gl, static_cast<int>(px_of(7000)) - 8, my, 85), 60);  // its outline
  EXPECT_LT(off_colour(*gl, static_cast<int>(px_of(5000)), my, 67), 10);
}

}  // namespace
