// Defaults, copies and the small queries of the part records.
#include <gtest/gtest.h>

#include <vector>

#include "veh/aifl_one_class.h"
#include "veh/veh.h"

namespace {

TEST(part_records, DefaultsAndTheLightConstructor)
{
  const veh_att_class att;
  EXPECT_EQ(att.v10_att_part, -1);  // fixed to the aircraft itself
  EXPECT_EQ(att.v10_is_internal, 0);
  EXPECT_TRUE(att.v10_att_file_stl.empty());

  const veh_lite_class plain;
  EXPECT_EQ(plain.lite_type, veh_lite_type::landing);
  EXPECT_EQ(plain.rgb[0] + plain.rgb[1] + plain.rgb[2], 0.0f);

  // The arguments are kind, x, y, z, index, distance and width. This constructor also makes the
  // light white, while a default light has no colour.
  const veh_lite_class made(veh_lite_type::generic, 1.0f, 2.0f, 3.0f, 5, 40.0f, 8.0f);
  EXPECT_EQ(made.v10_att_part, -1);
  EXPECT_EQ(made.v10_att_x_acf_prt_ref, 1.0f);
  EXPECT_EQ(made.v10_att_y_acf_prt_ref, 2.0f);
  EXPECT_EQ(made.v10_att_z_acf_prt_ref, 3.0f);
  EXPECT_EQ(made.v10_att_psi_ref + made.v10_att_the_ref + made.v10_att_phi_ref, 0.0f);
  EXPECT_EQ(made.index, 5);
  EXPECT_EQ(made.dist, 40.0f);
  EXPECT_EQ(made.width, 8.0f);
  EXPECT_EQ(made.rgb[0], 1.0f);
  EXPECT_EQ(made.rgb[1], 1.0f);
  EXPECT_EQ(made.rgb[2], 1.0f);

  const veh_panl_class panl;
  EXPECT_EQ(panl.ins_type, -1);
  EXPECT_EQ(panl.digits, 3);
  EXPECT_EQ(panl.click_rad, 10.0f);
  EXPECT_EQ(panl.ins_size, 1.0f);
  EXPECT_EQ(panl.rhe_step1 + panl.rhe_step2, 2.0f);
  // Each of the four dataref indices starts at -1, hence the sum of -4.
  EXPECT_EQ(panl.dref_use_idx + panl.dref_lo_idx + panl.dref_eq_idx + panl.dref_hi_idx, -4);
  EXPECT_EQ(panl.bus_src, 0);
}

TEST(part_records, LightKindQueries)
{
  struct kind_case {
    int kind;
    int max_index;
    bool tint;
    bool dist_width;
  };
  // Kinds are cast from plain numbers so that one such as -1 can be tried too; it gets no index,
  // tint or distance. Kind 7 is the one case here with a tint but no distance and width.
  const kind_case cases[] = {
      {0, 16, true, true},   {1, 0, true, true},  {2, 0, true, true},   {3, 64, true, true},
      {4, 0, false, false},  {6, 0, false, false}, {7, 4, true, false}, {8, 4, false, false},
      {9, 4, false, false},  {10, 0, false, false}, {-1, 0, false, false},
  };
  for (const kind_case& c : cases) {
    SCOPED_TRACE(c.kind);
    veh_lite_class l;
    l.lite_type = static_cast<veh_lite_type>(c.kind);
    EXPECT_EQ(l.max_index(), c.max_index);
    EXPECT_EQ(l.has_tint(), c.tint);
    EXPECT_EQ(l.has_dist_width(), c.dist_width);
  }
}

TEST(part_records, RibPositionsStayOnTheirSegment)
{
  veh_wing_class w;
  w.els = 4;
  // Four elements have ribs 0 to 4, so the 20 lies past the tip and must not be reached. Rib 2.5
  // is halfway between 3 and 7, which gives 5; rib 9 is held at rib 4 and gives 8, and rib -0.5 is
  // held at 0.
  const float ribs[] = {0.0f, 1.0f, 3.0f, 7.0f, 8.0f, 20.0f};
  for (int i = 0; i < 6; ++i) w.crib_x_arm[i] = ribs[i];
  const struct {
    float rib;
    float x;
  } cases[] = {{2.5f, 5.0f}, {-3.0f, 0.0f}, {-0.5f, 0.0f}, {9.0f, 8.0f}, {4.0f, 8.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(w.get_wing_rib_x(c.rib), c.x) << c.rib;

  // An element count out of range never reads outside the rib array.
  w.els = 500;
  EXPECT_FLOAT_EQ(w.get_wing_rib_x(50.0f), w.crib_x_arm[10]);
  w.els = 0;
  // A count of 0 is treated as one element: rib 3 is held at rib 1, whose position is 1.
  EXPECT_FLOAT_EQ(w.get_wing_rib_x(3.0f), 1.0f);
}

TEST(part_records, WingPresenceFollowsPropellersAndParts)
{
  veh_class v;
  for (int props = 3; props <= 4; ++props) {
    v.acf_num_prop = props;
    // Wing 3 is the fourth blade, so it appears only once there are four propellers.
    EXPECT_EQ(v.has_this_wing_new(3), props >= 4);
  }
  EXPECT_FALSE(v.has_this_wing_new(8));
  v.part[8].part_specs_eq = 1;
  EXPECT_TRUE(v.has_this_wing_new(8));
  // Cutting the list to parts 0 to 7 removes the record that had wing 8 in use, and a wing without
  // a record counts as absent.
  v.part.resize(8);
  EXPECT_FALSE(v.has_this_wing_new(8));
  EXPECT_FALSE(v.has_this_wing_new(-1));
}

TEST(part_records, CopiesShareAirfoilsAndOwnTheirTexts)
{
  // The wings only point at the foil and do not own it; being static, it outlives them.
  static const aifl_one_class library_foil;
  const aifl_one_class* foil = &library_foil;
  std::vector<veh_wing_class> wings(2);
  wings[0].afl_file_R0 = "naca.afl";
  wings[0].afl_R0 = foil;
  wings[0].afl_T1 = foil;
  wings[1] = wings[0];
  const veh_wing_class copy(wings[0]);
  // Changing the source after both the assignment and the copy construction shows that neither
  // copy shares its text.
  wings[0].afl_file_R0 = "other.afl";
  EXPECT_EQ(copy.afl_R0, foil);
  EXPECT_EQ(copy.afl_T1, foil);
  EXPECT_EQ(wings[1].afl_file_R0, "naca.afl");
  EXPECT_EQ(copy.afl_file_R0, "naca.afl");
}

}  // namespace
