// Left wings, the left stabiliser and the pylons taking their shape from
// their master entries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "veh/veh.h"
#include "veh/veh_wing_copies.h"

namespace {

veh_wing_class& wing(veh_class& v, int i)
{
  return v.wing[static_cast<std::size_t>(i)];
}

veh_part_class& part(veh_class& v, int i)
{
  return v.part[static_cast<std::size_t>(i)];
}

// A master entry with every copied kind of value set.
void fill_master(veh_class& v, int i, int els)
{
  veh_wing_class& w = wing(v, i);
  w.afl_file_R0 = "root0.afl";
  w.afl_file_R1 = "root1.afl";
  w.afl_file_T0 = "tip0.afl";
  w.afl_file_T1 = "tip1.afl";
  w.els = els;
  w.Croot = 6.0f;
  w.Ctip = 3.0f;
  w.semilen_SEG = 20.0f;
  w.sweep_design = 12.0f;
  w.var_sweep = 1;
  w.retract_max = 0.5f;
  // Fills every element and rib, also past els, so that a copy running too far shows up in the
  // target.
  for (int e = 0; e < wing_els; ++e) {
    w.incidence[e] = 2.0f;
    w.flap1[e] = 1;
    w.inc_trim[e] = 1;
  }
  for (int r = 0; r < wing_ribs; ++r) {
    w.c_rat_for_RIB[r] = 0.9f;
    w.c_off_for_RIB[r] = 0.1f;
  }
  // These two are set although a copy must leave them behind; the first test checks that they do
  // not reach the target.
  w.is_right_mult = 1.0f;
  w.semilen_JND = 40.0f;
  veh_part_class& p = part(v, i);
  p.part_x = 2.5f;
  p.part_y = -1.0f;
  p.part_z = 4.0f;
  p.part_tex = 2;
  p.top_s1 = p.bot_t2 = 0.75f;
}

TEST(wing_copies, MirroredCopyCarriesTheListedValuesOnly)
{
  auto v = std::make_unique<veh_class>();
  fill_master(*v, 9, 3);
  veh_wing_class& left = wing(*v, 8);
  left.els = 5;
  left.incidence[3] = left.incidence[4] = -7.0f;  // beyond the master's count
  left.c_rat_for_RIB[4] = 0.3f;                   // rib 4 is past rib els = 3
  left.is_right_mult = -1.0f;
  left.chord_for_RIB[0] = 5.5f;
  // Just a distinct non-null address to compare with later; nothing here reads an airfoil through
  // it.
  const aifl_one_class* own_airfoil = reinterpret_cast<const aifl_one_class*>(&left);
  left.afl_R0 = own_airfoil;

  // The arguments are the source, the target and whether to mirror.
  v->copy_foil(9, 8, 1);

  EXPECT_EQ(left.afl_file_R0, "root0.afl");
  EXPECT_EQ(left.afl_file_T1, "tip1.afl");
  EXPECT_EQ(left.afl_R0, own_airfoil);  // the airfoil records stay those looked up
  EXPECT_EQ(left.els, 3);
  EXPECT_EQ(left.Croot, 6.0f);
  EXPECT_EQ(left.sweep_design, 12.0f);
  EXPECT_EQ(left.var_sweep, 1);
  EXPECT_EQ(left.retract_max, 0.5f);
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(left.incidence[e], 2.0f) << e;
    EXPECT_EQ(left.flap1[e], 1) << e;
    EXPECT_EQ(left.inc_trim[e], 1) << e;
  }
  // Elements are copied below els, but ribs up to and including els, because three elements are
  // bounded by four ribs, 0 to 3. Everything past that keeps the target's old value.
  EXPECT_EQ(left.incidence[3], -7.0f);
  EXPECT_EQ(left.flap1[3], 0);
  EXPECT_EQ(left.c_rat_for_RIB[3], 0.9f);
  EXPECT_EQ(left.c_rat_for_RIB[4], 0.3f);
  EXPECT_EQ(left.is_right_mult, -1.0f);
  EXPECT_EQ(left.semilen_JND, 0.0f);
  EXPECT_EQ(left.chord_for_RIB[0], 5.5f);

  const veh_part_class& p = part(*v, 8);
  EXPECT_EQ(p.part_x, -2.5f);
  EXPECT_EQ(p.part_y, -1.0f);
  EXPECT_EQ(p.part_z, 4.0f);
  EXPECT_EQ(p.part_tex, 2);
  EXPECT_EQ(p.top_s1, 0.75f);
  EXPECT_EQ(p.bot_t2, 0.75f);
}

TEST(wing_copies, EmptyMasterCopiesOneRibAndEmptyNames)
{
  auto v = std::make_unique<veh_class>();
  fill_master(*v, 9, 0);
  wing(*v, 9).afl_file_R0.clear();
  wing(*v, 9).afl_file_T1.clear();
  veh_wing_class& left = wing(*v, 8);
  left.els = 4;
  left.afl_file_R0 = "old.afl";
  left.afl_file_T1 = "old.afl";

  // With no elements there is still one rib to copy, rib 0. Empty names must overwrite the old
  // ones rather than being skipped.
  v->copy_foil(9, 8, 0);

  EXPECT_EQ(left.els, 0);
  EXPECT_EQ(left.afl_file_R0, "");
  EXPECT_EQ(left.afl_file_T1, "");
  EXPECT_EQ(left.incidence[0], 0.0f);
  EXPECT_EQ(left.c_rat_for_RIB[0], 0.9f);
  EXPECT_EQ(left.c_off_for_RIB[0], 0.1f);
  EXPECT_EQ(left.c_rat_for_RIB[1], 0.0f);
  EXPECT_EQ(part(*v, 8).part_x, 2.5f);  // not mirrored
}

TEST(wing_copies, PylonsKeepTheirTextureCoordinates)
{
  auto v = std::make_unique<veh_class>();
  fill_master(*v, 40, 2);
  part(*v, 41).top_s1 = 0.25f;
  // Unlike the copy to entry 8, this one leaves the target's texture coordinates alone, though the
  // texture number still comes across.
  v->copy_foil(40, 41, 0);
  EXPECT_EQ(part(*v, 41).top_s1, 0.25f);
  EXPECT_EQ(part(*v, 41).bot_t2, 0.0f);
  EXPECT_EQ(part(*v, 41).part_tex, 2);
}

TEST(wing_copies, MirrorFlipsTheSignOfZeroAndIndicesOutsideTheWingsDoNothing)
{
  auto v = std::make_unique<veh_class>();
  v->copy_foil(9, 8, 1);
  // Negating the default 0.0 gives -0.0, which compares equal to 0.0, so only the sign bit shows
  // that the flip took place.
  EXPECT_TRUE(std::signbit(part(*v, 8).part_x));

  fill_master(*v, 9, 3);
  // Each call has one index out of range, as target or as source. Nothing may be copied, not even
  // the part's position.
  v->copy_foil(9, 56, 1);
  v->copy_foil(-1, 8, 1);
  v->copy_foil(9, 200, 1);
  EXPECT_EQ(part(*v, 56).part_x, 0.0f);
  EXPECT_EQ(wing(*v, 8).els, 0);
  v->wing.resize(20);  // a damaged file shortened the list
  // Entry 40 is valid in a full list, so the limit has to come from the list's present size and
  // not from a fixed count.
  v->copy_foil(9, 40, 1);
  EXPECT_EQ(part(*v, 40).part_x, 0.0f);
}

TEST(wing_copies, SideSign)
{
  const struct {
    // Only a value below zero gives -1. Negative zero is not below zero, and comparisons with NaN
    // are false, so both count as right.
    float x;
    int sign;
  } cases[] = {{-3.0f, -1}, {-0.0f, 1}, {0.0f, 1}, {2.0f, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}};
  for (const auto& c : cases) EXPECT_EQ(veh_side_sign(c.x), c.sign) << c.x;
}

TEST(wing_copies, MastersCopyRightToLeftAndPylonsByEngineSide)
{
  auto v = std::make_unique<veh_class>();
  for (int right : {9, 11, 13, 15, 17}) {
    wing(*v, right).els = right;  // tells the copies apart
    part(*v, right).part_x = 1.0f;
  }
  fill_master(*v, 40, 2);
  fill_master(*v, 48, 3);
  part(*v, 0).part_x = -3.0f;  // engine 1 left
  part(*v, 1).part_x = 0.0f;   // engine 2 on the centreline counts as right
  part(*v, 2).part_x = -1.0f;  // engine 3 left, like engine 1

  copy_wing_masters(*v);

  for (int right : {9, 11, 13, 15, 17}) {
    EXPECT_EQ(wing(*v, right - 1).els, right) << right;
    EXPECT_EQ(part(*v, right - 1).part_x, -1.0f) << right;
  }
  // A pylon is mirrored when its engine is on the other side from engine 1. Engine 2 gives 1
  // against engine 1's -1, so x turns from 2.5 to -2.5; engine 3 is on the same side and entry 42
  // keeps 2.5.
  EXPECT_EQ(part(*v, 41).part_x, -2.5f);
  EXPECT_EQ(part(*v, 49).part_x, -2.5f);
  EXPECT_EQ(part(*v, 42).part_x, 2.5f);
  // The last pylon of each set is filled as well, so the copies run through 41 to 47 from entry 40
  // and 49 to 55 from entry 48.
  EXPECT_EQ(wing(*v, 47).els, 2);
  EXPECT_EQ(wing(*v, 55).els, 3);
  EXPECT_EQ(wing(*v, 18).els, 0);  // the vertical stabiliser has no master
}

}  // namespace
