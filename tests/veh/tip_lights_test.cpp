/*
 * Builds small designs in memory, runs make_tip_lights on them and checks which light records
 * appear, in what order and where. design() marks surfaces as present and gives each a tip rib,
 * and the two settings decide whether navigation and tail lights are added. lights() then flattens
 * the records to type name and surface, so that a whole list compares at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "veh/veh.h"

namespace {

struct surface {
  int k;
  float x, y, z;  // its tip rib
};

std::unique_ptr<veh_class> design(const std::vector<surface>& present, int nav, int tail)
{
  auto d = std::make_unique<veh_class>();
  d->veh_clear(0);
  for (const surface& s : present) {
    d->part[static_cast<std::size_t>(s.k)].part_specs_eq = 1;
    veh_wing_class& w = d->wing[static_cast<std::size_t>(s.k)];
    // Two elements have stations 0 to 2, so station 2 below is the tip; the arms must be written
    // at index els.
    w.els = 2;
    w.crib_x_arm[2] = s.x;
    w.crib_y_arm[2] = s.y;
    w.crib_z_arm[2] = s.z;
  }
  d->tip_nav_lite_setting = nav;
  d->tip_tail_lite_setting = tail;
  return d;
}

std::vector<std::pair<std::string, int>> lights(const veh_class& d)
{
  std::vector<std::pair<std::string, int>> out;
  for (const veh_lite_class& l : d.lite)
    out.emplace_back(veh_lite_type_names[static_cast<int>(l.lite_type)], l.v10_att_part);
  return out;
}

using list = std::vector<std::pair<std::string, int>>;

TEST(TipLights, TheOutermostWingPairAndTheFinsGetTheirLights)
{
  struct row {
    const char* name;
    std::vector<surface> present;
    int nav, tail;
    list expected;
  };
  // In the neighbours row the half spans are 10, 3 and 4. Pair 12 beats pair 10 just before it,
  // and nothing compares it with the 10 of pair 8, so the strobes go to 12 and 13.
  const row rows[] = {
      {"strobes need no setting", {{8, -10, 0, 0}, {9, 10, 0, 0}}, 0, 0, {{"strobe", 8}, {"strobe", 9}}},
      {"navigation lights first",
       {{8, -10, 0, 0}, {9, 10, 0, 0}},
       1,
       0,
       {{"nav_left", 8}, {"strobe", 8}, {"nav_right", 9}, {"strobe", 9}}},
      {"the first pair must be there", {{10, -10, 0, 0}, {11, 10, 0, 0}}, 1, 1, {}},
      {"neighbours are compared, not the pair chosen",
       {{8, -10, 0, 0}, {9, 10, 0, 0}, {10, -3, 0, 0}, {11, 3, 0, 0}, {12, -4, 0, 0}, {13, 4, 0, 0}},
       0,
       0,
       {{"strobe", 12}, {"strobe", 13}}},
      {"fins side by side both", {{18, 0, 5, 9.0f}, {19, 0, 4, 9.005f}}, 0, 1, {{"nav_tail", 18}, {"nav_tail", 19}}},
      {"the higher fin", {{18, 0, 5, 9.0f}, {19, 0, 6, 9.5f}}, 0, 1, {{"nav_tail", 19}}},
      {"equal fins take the first", {{18, 0, 5, 9.0f}, {19, 0, 5, 9.5f}}, 0, 1, {{"nav_tail", 18}}},
      {"the second fin alone", {{19, 0, 6, 9.0f}}, 0, 1, {}},
      {"no tail setting", {{18, 0, 5, 9.0f}}, 1, 0, {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    auto d = design(r.present, r.nav, r.tail);
    d->make_tip_lights();
    EXPECT_EQ(lights(*d), r.expected);
  }
}

TEST(TipLights, ALightSitsJustBeyondTheTipAndFollowsItsSurface)
{
  auto d = design({{8, -10, 1, 2}, {9, 10, 1, 2}}, 0, 0);
  d->lite.emplace_back();  // a light the conversion made stays first
  d->part[9].part_x = 1.0f;
  d->make_tip_lights();
  ASSERT_EQ(d->lite.size(), 3u);
  const veh_lite_class& l = d->lite[2];
  EXPECT_EQ(l.v10_att_part, 9);
  // The tip at x 10 less the part's own x of 1 leaves 9, which is then stretched by one percent. Y
  // and z have a part origin of 0.
  EXPECT_FLOAT_EQ(l.v10_att_x_acf_prt_ref, 1.01f * 9.0f);
  EXPECT_FLOAT_EQ(l.v10_att_y_acf_prt_ref, 1.01f);
  EXPECT_FLOAT_EQ(l.v10_att_z_acf_prt_ref, 2.02f);
  EXPECT_EQ(l.gear_attach_mode, gear_att_mode::strut);
  EXPECT_EQ(l.v10_att_psi_ref, 0.0f);
  EXPECT_EQ(l.index, 0);
  EXPECT_EQ(l.dist, 0.0f);
  EXPECT_EQ(l.rgb[0], 1.0f);
  EXPECT_EQ(l.rgb[2], 1.0f);
}

}  // namespace
