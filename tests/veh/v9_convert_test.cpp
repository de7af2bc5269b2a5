/*
 * Writes values at fixed byte offsets into an old-format file image, reads that into the shared
 * mirror pv9 and checks the design that copy_9_10 makes from it. In the fixture, blk() gives a
 * place in the main block and rec() the start of one numbered record. The order is read, clear,
 * then copy, because the copy takes its input from pv9 and leaves some fields as the clear set
 * them. Tests that must change the mirror or the design between those steps spell them out instead
 * of calling convert().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "v9_fixture.h"
#include "veh/veh.h"

namespace {

using B = v9_at_block;

std::unique_ptr<veh_class> convert(const v9_test_file& f)
{
  // An ASSERT macro cannot be used in a function that returns a value. A failed read is therefore
  // reported, but the conversion still runs on whatever pv9 holds.
  EXPECT_EQ(f.read(pv9), 1);
  auto d = std::make_unique<veh_class>();
  d->veh_clear(0);
  d->copy_9_10();
  return d;
}

// The parameter is the byte order of the file image: false for little-endian, true for big-endian.
class V9Convert : public ::testing::TestWithParam<bool> {};

// Array elements sit in row order, last index fastest. For _geo_xyz/19,17,2 the element is (19 x
// 18 + 17) x 3 + 2 = 1079, and _locked/19,17 is byte 19 x 18 + 17 = 359. Late elements like these
// expose a wrong stride that element 0 would hide.
TEST_P(V9Convert, FieldsArriveUnderTheirCurrentKeys)
{
  v9_test_file f(1000, GetParam());
  f.f32(f.blk(0x848), 187.5f);                              // acf/_Vne_kts
  f.i32(f.blk(0x274c), 2);                                  // acf/_num_engn
  f.f32(f.blk(0x2958 + 4 * 3), 0.123456789f);               // acf/_slat1_dn/3
  f.text(f.blk(0x3f4), "N123AB");                           // acf/_tailnum
  f.text(f.blk(0x22c20), "SPEEDBIRD");                      // acf/_callsign
  f.text(f.blk(0x1a8b0 + 40 * 5), "ding.wav");              // acf/_ann_wav_file/5
  f.text(f.blk(0x21d44 + 40 * 12), "Left wing tip");        // acf/_part_descrip/12
  f.f32(f.blk(0x25c2c + 4 * 2), 7.5f);                      // acf/_bouncer_spring_k/2,1
  f.f32(f.blk(0x257a0 + 4 * 5), -3.25f);                    // acf/_tank_xyz/1,2
  f.f32(f.blk(0x21498), 1500.0f);                           // acf/_m_jett
  // A gear's data is spread over two places: some fields are arrays in the main block, indexed by
  // gear, and others are in the gear's own record. Engines, wings, parts and sliders are split in
  // the same way.
  f.i32(f.blk(0x24ef8 + 4 * 4), 1);                         // _gear/4/_gear_castors
  f.f32(f.blk(0x219cc + 4 * 2), 0.75f);                     // _gear/2/_strut_s1
  f.i32(f.blk(0x253cc + 4 * 1), 1);                         // _engn/1/_engn_clutch_EQ
  f.f32(f.blk(0x22c48 + 44 * 9 + 4 * 10), 0.4f);            // _wing/9/_c_off_for_RIB/10
  f.u8(f.blk(0x25938 + 30), 1);                             // _part/30/_part_specs_invis
  f.f32(f.blk(0x25ea0 + 4 * 23), 2.5f);                     // _slid/23/_slider_power
  f.i32(f.blk(0x25d84), 17);                                // _panel_inst_3d
  f.i32(f.blk(0x21ce4 + 4 * 6), 1);                         // _wpna/6/_v10_is_internal
  f.i32(f.rec(B::engn, 1), 4);                              // _engn/1/_type
  // One engine record feeds three places: the engine, the propeller of the same number and,
  // further down, the pitch and heading of the part with that number.
  f.f32(f.rec(B::engn, 1) + 20, 3.0f);                      // _prop/1/_num_blades
  f.f32(f.rec(B::engn, 1) + 80 + 4 * 9, 12.0f);             // _prop/1/_ringarea/9
  f.f32(f.rec(B::engn, 0) + 32, 4.5f);                      // pitch of part 0
  f.f32(f.rec(B::engn, 0) + 36, -2.0f);                     // heading of part 0
  f.i32(f.rec(B::wing, 9) + 172, 6);                        // _wing/9/_els
  f.text(f.rec(B::wing, 9) + 52, "naca2412.afl");           // _wing/9/_afl_file_R1
  // 200 does not fit a signed byte and would come back as -56 if it were read as one.
  f.u8(f.rec(B::wing, 9) + 280, 200);                       // _wing/9/_rev_con
  f.i32(f.rec(B::wing, 9) + 1076 + 4 * 7, 1);               // _wing/9/_flap1/7
  f.f32(f.rec(B::wing, 9) + 1260 + 4 * 59, 9.0f);           // _wing/9/_ca_xyz/19,2
  f.f32(f.rec(B::wing, 55) + 2140 + 4 * 10, -1.5f);         // _wing/55/_crib_z_arm/10
  // The value is 257, but the field must arrive as 1 in either byte order.
  f.i32(f.rec(B::part, 8), 0x101);                          // _part/8/_part_specs_eq
  f.f32(f.rec(B::part, 8) + 28, 6.0f);                      // _part/8/_part_the
  f.f32(f.rec(B::part, 0) + 28, 99.0f);                     // replaced by the engine record
  f.f32(f.rec(B::part, 94) + 4, -8.25f);                    // _part/94/_part_x
  f.f32(f.rec(B::part, 94) + 124 + 4 * 1079, 1.25f);        // _part/94/_geo_xyz/19,17,2
  f.u8(f.rec(B::part, 94) + 11644 + 359, 1);                // _part/94/_locked/19,17
  f.f32(f.rec(B::gear, 3) + 48, 2.0f);                      // _gear/3/_gear_x
  f.f32(f.rec(B::gear, 3) + 100, 33.0f);                    // _gear/3/_axiN
  f.f32(f.rec(B::door, 2) + 12, 4.0f);                      // _door/2/_xyz/1
  f.f32(f.rec(B::door, 2) + 20 + 4 * 47, 5.0f);             // _door/2/_geo/3,3,2
  // Doors and speed brakes share a record layout, with the current angle at 440. Only the speed
  // brake's is carried over, so the door must still show 0.
  f.f32(f.rec(B::door, 2) + 440, 30.0f);                    // _door/2/_ang_now: not taken
  f.f32(f.rec(B::sbrk, 1) + 440, 45.0f);                    // _sbrk/1/_ang_now
  f.f32(f.rec(B::sbrk, 1) + 404, 60.0f);                    // _sbrk/1/_axi_rot
  f.i32(f.rec(B::slid, 4) + 4, 1);                          // _slid/4/_slider_has_dataref
  f.text(f.rec(B::slid, 4) + 8, "sim/flightmodel/x");       // _slid/4/_dataref_str
  const auto d = convert(f);

  EXPECT_EQ(d->acf_Vne_kts, 187.5f);
  EXPECT_EQ(d->acf_num_engn, 2);
  EXPECT_EQ(d->acf_slat1_dn[3], 0.123456789f);
  EXPECT_STREQ(d->acf_tailnum, "N123AB");
  EXPECT_EQ(d->acf_callsign, "SPEEDBIRD");
  EXPECT_EQ(d->acf_ann_wav_file[5].str(), "ding.wav");
  EXPECT_EQ(d->acf_part_descrip[12].str(), "Left wing tip");
  EXPECT_EQ(d->acf_bouncer_spring_k[2][1], 7.5f);
  EXPECT_EQ(d->acf_tank_xyz[1][2], -3.25f);
  EXPECT_EQ(d->acf_m_jett, 1500.0f);
  // Nothing was written for these three fields, so they show the values a converted design gets
  // without any input.
  EXPECT_EQ(d->acf_wing_frac_mass, 0.25f);
  EXPECT_EQ(d->acf_wing_mid_dihed_per_g, 1.0f);
  EXPECT_EQ(d->acf_wing_damp_rat, 1.0f);
  EXPECT_EQ(d->gear[4].gear_castors, 1);
  EXPECT_EQ(d->gear[2].strut_s1, 0.75f);
  EXPECT_EQ(d->engn[1].engn_clutch_EQ, 1);
  EXPECT_EQ(d->wing[9].c_off_for_RIB[10], 0.4f);
  EXPECT_EQ(d->part[30].part_specs_invis, 1);
  EXPECT_EQ(d->slid[23].slider_power, 2.5f);
  EXPECT_EQ(d->panel_inst_3d, 17);
  EXPECT_EQ(d->wpna[6].v10_is_internal, 1);
  // The internal flag was set for weapon 6 alone and must not spread to the object of the same
  // number.
  EXPECT_EQ(d->obja[6].v10_is_internal, 0);
  EXPECT_EQ(d->engn[1].type, 4);
  EXPECT_EQ(d->prop[1].num_blades, 3.0f);
  EXPECT_EQ(d->prop[1].ringarea[9], 12.0f);
  EXPECT_EQ(d->part[0].part_the, 4.5f);
  EXPECT_EQ(d->part[0].part_psi, -2.0f);
  EXPECT_EQ(d->wing[9].els, 6);
  EXPECT_EQ(d->wing[9].afl_file_R1, "naca2412.afl");
  EXPECT_EQ(d->wing[9].rev_con, 200);
  EXPECT_EQ(d->wing[9].flap1[7], 1);
  EXPECT_EQ(d->wing[9].ca_xyz[19][2], 9.0f);
  EXPECT_EQ(d->wing[55].crib_z_arm[10], -1.5f);
  EXPECT_EQ(d->part[8].part_specs_eq, 1);
  EXPECT_EQ(d->part[8].part_the, 6.0f);
  EXPECT_EQ(d->part[94].part_x, -8.25f);
  EXPECT_EQ(d->part[94].geo_xyz[19][17][2], 1.25f);
  EXPECT_EQ(d->part[94].locked[19][17], 1);
  EXPECT_EQ(d->gear[3].gear_x, 2.0f);
  EXPECT_EQ(d->gear[3].axiN, 33.0f);
  EXPECT_EQ(d->door[2].xyz[1], 4.0f);
  EXPECT_EQ(d->door[2].geo[3][3][2], 5.0f);
  EXPECT_EQ(d->door[2].ang_now, 0.0f);
  EXPECT_EQ(d->sbrk[1].ang_now, 45.0f);
  EXPECT_EQ(d->sbrk[1].axi_rot, 60.0f);
  EXPECT_EQ(d->slid[4].slider_has_dataref, 1);
  EXPECT_EQ(d->slid[4].dataref_str, "sim/flightmodel/x");
}

// Both byte orders, named as values: Xlib makes "Bool" a macro.
INSTANTIATE_TEST_SUITE_P(ByteOrders, V9Convert, ::testing::Values(false, true));

// Compares bit patterns because -0.0 equals 0.0 as a number, so a lost sign would go unseen. The
// neighbour of 0.1 would change if a value passed through rounded text.
TEST(V9Convert, FloatsKeepEveryBit)
{
  v9_test_file f(1000, false);
  const float odd[] = {1.0e-30f, 3.4028235e38f, std::nextafter(0.1f, 1.0f), -0.0f};
  for (int i = 0; i < 4; ++i) f.f32(f.blk(0xa64 + 4 * i), odd[i]);  // acf/_cus_rnd_lo_val/i
  const auto d = convert(f);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(d->acf_cus_rnd_lo_val[i]), std::bit_cast<std::uint32_t>(odd[i])) << i;
}

// An empty call sign in the file leaves the one already in the design, even across veh_clear(0). A
// jettison mass of 10000000 becomes 0, while 9999999, which a float still holds exactly, is kept.
TEST(V9Convert, CallSignAndJettisonMassEdges)
{
  v9_test_file f(1000, false);
  f.f32(f.blk(0x21498), 10000000.0f);
  // convert() makes its own design, so the steps are written out here to have a call sign in place
  // beforehand.
  auto d = std::make_unique<veh_class>();
  d->acf_callsign = "KEPT";
  ASSERT_EQ(f.read(pv9), 1);
  d->veh_clear(0);
  d->copy_9_10();
  EXPECT_EQ(d->acf_callsign, "KEPT");
  EXPECT_EQ(d->acf_m_jett, 0.0f);

  f.f32(f.blk(0x21498), 9999999.0f);
  // Forty characters fill the buffer completely, as 0x22c20 + 40 = 0x22c48, and leave no room for
  // a closing zero. The X written at that address would show up in the result if the copy ran on.
  f.text(f.blk(0x22c20), std::string(40, 'C'));
  f.text(f.blk(0x22c48), "X");  // the buffer after the call sign
  d = convert(f);
  EXPECT_EQ(d->acf_callsign, std::string(40, 'C'));
  EXPECT_EQ(d->acf_m_jett, 9999999.0f);
}

// Beyond 90 degrees either way the angle becomes 180 minus itself and the surface changes side: 95
// gives 85, and -100 gives 280, which is not wrapped here. Exactly 90 stays. On a fold, a side of
// 1 becomes -1, and both 0 and -1 become 1.
TEST(V9Convert, SurfacesPastTheVerticalFoldToTheOtherSide)
{
  struct row {
    float dihed, right_mult, want_dihed, want_mult;
  } rows[] = {{90, 1, 90, 1}, {95, 1, 85, -1}, {-100, 1, 280, -1}, {95, 0, 85, 1}, {120, -1, 60, 1}};
  // Up to version 1000 the reader sets each wing's side from its slot.
  v9_test_file f(1001, true);
  for (int i = 0; i < 5; ++i) {
    f.f32(f.rec(B::wing, 10 + i) + 204, rows[i].dihed);
    f.f32(f.rec(B::wing, 10 + i) + 8, rows[i].right_mult);
  }
  const auto d = convert(f);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(d->wing[10 + i].dihed_design, rows[i].want_dihed) << i;
    EXPECT_EQ(d->wing[10 + i].is_right_mult, rows[i].want_mult) << i;
  }
}

// Index 14 names the strut of gear 0 and index 34 the wheel of gear 9; gear n is part 85 + n.
// Index 24 lies between the two groups and 35 past the end, so both stay on the aircraft.
TEST(V9Convert, AttachmentsFollowTheGearTheirIndexNames)
{
  struct row {
    int index, part;
    gear_att_mode mode;
    float x, y, z;  // expected reference position
  } rows[] = {
      {14, 85, gear_att_mode::strut_v9, 9.0f, 18.0f, 27.0f},    // relative to gear 0
      {34, 94, gear_att_mode::wheel_v9, 0.0f, 10.0f, 20.0f},    // relative to gear 9
      {24, -1, gear_att_mode::strut, 10.0f, 20.0f, 30.0f},
      {35, -1, gear_att_mode::strut, 10.0f, 20.0f, 30.0f},
  };
  v9_test_file f(1000, false);
  // Offsets 48, 68 and 88 hold the gear's x, y and z. The reference position is the attachment's
  // minus the gear's: 10 - 1, 20 - 2 and 30 - 3 give the 9, 18 and 27 of the first row.
  f.f32(f.rec(B::gear, 0) + 48, 1.0f);
  f.f32(f.rec(B::gear, 0) + 68, 2.0f);
  f.f32(f.rec(B::gear, 0) + 88, 3.0f);
  f.f32(f.rec(B::gear, 9) + 48, 10.0f);
  f.f32(f.rec(B::gear, 9) + 68, 10.0f);
  f.f32(f.rec(B::gear, 9) + 88, 10.0f);
  for (int i = 0; i < 4; ++i) {
    // Even rows go to weapons and odd ones to objects, which shows that both lists follow the same
    // rule.
    const std::size_t r = f.rec(i % 2 ? B::obja : B::wpna, i);
    f.text(r, "gun.obj");
    f.i32(r + 44, rows[i].index);
    f.f32(r + 48, 10.0f);
    f.f32(r + 52, 1.0f);
    f.f32(r + 56, 20.0f);
    f.f32(r + 60, 2.0f);
    f.f32(r + 64, 30.0f);
    f.f32(r + 68, 3.0f);
  }
  const auto d = convert(f);
  for (int i = 0; i < 4; ++i) {
    const veh_att_class& a = i % 2 ? d->obja[i] : d->wpna[i];
    EXPECT_EQ(a.v10_att_file_stl, "gun.obj");
    EXPECT_EQ(a.v10_att_part, rows[i].part) << i;
    EXPECT_EQ(a.gear_attach_mode, rows[i].mode) << i;
    EXPECT_EQ(a.v10_att_x_acf_prt_ref, rows[i].x) << i;
    EXPECT_EQ(a.v10_att_y_acf_prt_ref, rows[i].y) << i;
    EXPECT_EQ(a.v10_att_z_acf_prt_ref, rows[i].z) << i;
    // The current position keeps the file's value even when the reference position was made
    // relative to a gear.
    EXPECT_EQ(a.v10_att_x_acf_prt_now, 10.0f);
    EXPECT_EQ(a.v10_att_psi_ref, 1.0f);
    EXPECT_EQ(a.v10_att_the_now, 2.0f);
    EXPECT_EQ(a.v10_att_phi_ref, 3.0f);
  }
}

// Version 1001 has no such records, yet both lists must still have their 24 entries, each empty
// and attached to no part.
TEST(V9Convert, FilesWithoutAttachmentRecordsGiveEmptyAttachments)
{
  const v9_test_file f(1001, true);
  const auto d = convert(f);
  for (const auto* list : {&d->wpna, &d->obja}) {
    ASSERT_EQ(list->size(), 24u);
    for (const veh_att_class& a : *list) {
      EXPECT_TRUE(a.v10_att_file_stl.empty());
      EXPECT_EQ(a.v10_att_part, -1);
      EXPECT_EQ(a.gear_attach_mode, gear_att_mode::strut);
      EXPECT_EQ(a.v10_att_x_acf_prt_ref, 0.0f);
      EXPECT_EQ(a.v10_att_phi_now, 0.0f);
    }
  }
}

TEST(V9Convert, NoLightFlagsLeaveNoLights)
{
  const v9_test_file f(1000, false);
  ASSERT_EQ(f.read(pv9), 1);
  auto d = std::make_unique<veh_class>();
  d->veh_clear(0);
  // Lights left from before must go: the conversion replaces the list and does not append to it.
  d->lite.resize(3);
  d->copy_9_10();
  EXPECT_TRUE(d->lite.empty());
}

// The two landing lights, the beacon and the tail light each make a record, in that order. The
// wing-tip request makes none here; it is only stored as a setting for make_tip_lights.
TEST(V9Convert, FixedLightsBecomeLightRecords)
{
  v9_test_file f(1000, true);
  f.f32(f.blk(0x95c), 1.0f);   // brightness value: distance about 204.1
  f.f32(f.blk(0x960), 0.3f);   // width
  f.f32(f.blk(0x96c), 8.0f);   // pitch
  f.i32(f.blk(0x958), 1);      // lights steer with their gear
  f.i32(f.blk(0x858), 1);      // landing light 1, on no gear
  f.f32(f.blk(0x85c), 1.5f);
  f.i32(f.blk(0x868), 1);      // landing light 2, on gear 3
  f.f32(f.blk(0x874), -4.0f);
  // The gear number of a light counts from 1, with 0 for no gear. So 3 means gear 2, which is part
  // 85 + 2 = 87.
  f.i32(f.blk(0x252b0), 3);
  f.i32(f.rec(B::gear, 2) + 4, 1);         // old gear 2 steers
  // The light's pitch becomes relative to the lowered leg: 8 - 5 = 3. The leg swings 95 - 5 = 90
  // degrees on retraction, and with that the landing lights are set to switch off.
  f.f32(f.rec(B::gear, 2) + 56, 5.0f);     // lonE
  f.f32(f.rec(B::gear, 2) + 76, 95.0f);    // lonR
  f.i32(f.blk(0x888), 1);      // beacon
  f.i32(f.blk(0x8a8), 1);      // tail light
  f.i32(f.blk(0x8c8), 1);      // wing-tip lights wanted
  const auto d = convert(f);

  ASSERT_EQ(d->lite.size(), 4u);
  const veh_lite_class& l1 = d->lite[0];
  EXPECT_EQ(l1.lite_type, veh_lite_type::landing);
  EXPECT_EQ(l1.v10_att_x_acf_prt_ref, 1.5f);
  EXPECT_NEAR(l1.dist, 204.08f, 0.01f);
  EXPECT_EQ(l1.width, 0.3f);
  EXPECT_EQ(l1.v10_att_part, -1);
  EXPECT_EQ(l1.v10_att_the_ref, 8.0f);
  EXPECT_EQ(l1.rgb[0], 1.0f);
  const veh_lite_class& l2 = d->lite[1];
  EXPECT_EQ(l2.v10_att_part, 87);
  EXPECT_EQ(l2.v10_att_z_acf_prt_ref, -4.0f);
  EXPECT_EQ(l2.v10_steers_with_gear, 1);
  EXPECT_EQ(l2.v10_att_the_ref, 3.0f);
  EXPECT_EQ(d->lite_equip.land_lite_off_on_retract_EQ, 1);
  EXPECT_EQ(d->lite_equip.taxi_lite_off_on_retract_EQ, 0);
  EXPECT_EQ(d->lite[2].lite_type, veh_lite_type::beacon_rotate);
  EXPECT_EQ(d->lite[2].dist, 0.0f);
  EXPECT_EQ(d->lite[3].lite_type, veh_lite_type::nav_tail);
  EXPECT_EQ(d->tip_nav_lite_setting, 1);
  EXPECT_EQ(d->tip_tail_lite_setting, 0);

  // The same image is converted again with one more flag, so only the kind of beacon may change.
  f.i32(f.blk(0x27e8), 1);  // the old beacons were strobes
  EXPECT_EQ(convert(f)->lite[2].lite_type, veh_lite_type::beacon_strobe);
}

// Comparisons with NaN are false, so the decision must be built so that an unknown swing ends at
// switching off. The light does not steer, because neither its gear nor the steering option was
// set.
TEST(V9Convert, LightsOnAGearWithANaNAngleSwitchOffOnRetraction)
{
  v9_test_file f(1000, false);
  f.i32(f.blk(0x878), 1);  // taxi light on gear 1
  f.i32(f.blk(0x252b4), 1);
  f.f32(f.rec(B::gear, 0) + 52, std::numeric_limits<float>::quiet_NaN());
  f.f32(f.rec(B::gear, 0) + 72, std::numeric_limits<float>::quiet_NaN());
  const auto d = convert(f);
  ASSERT_EQ(d->lite.size(), 1u);
  EXPECT_EQ(d->lite[0].lite_type, veh_lite_type::taxi);
  EXPECT_EQ(d->lite[0].v10_steers_with_gear, 0);
  EXPECT_EQ(d->lite_equip.taxi_lite_off_on_retract_EQ, 1);
}

TEST(V9ConvertPanels, TheListTakesTheMirrorsCount)
{
  for (const int n : {800, 0}) {
    const v9_test_file f(1000, false, n);
    ASSERT_EQ(f.read(pv9), 1);
    auto d = std::make_unique<veh_class>();
    d->veh_clear(0);
    // Five old entries must be replaced by exactly the file's count, including none at all.
    d->panl.resize(5);
    d->copy_9_10();
    ASSERT_EQ(d->panl.size(), static_cast<std::size_t>(n));
    if (n > 0) {
      EXPECT_EQ(d->panl[799].ins_type, 0);
      EXPECT_EQ(d->panl[799].click_rad, 10.0f);
    }
  }
}

// The same byte offset means different things for different kinds: 1184 is the name in the classic
// and group records but the tenth key-frame power in the generic one. The kind at offset 1024
// therefore has to be known before the rest can be read.
TEST(V9ConvertPanels, RecordsConvertByTheirKind)
{
  // Little-endian: the tenth key-frame power sits in the label's bytes,
  // which the reader keeps in file order.
  v9_test_file f(1000, false, 4);
  const std::size_t classic = f.rec(B::panl, 0), dimmed = f.rec(B::panl, 1), gen = f.rec(B::panl, 2),
                    group = f.rec(B::panl, 3);
  f.i32(classic + 1024, 12);
  f.i32(classic + 912, 1);
  f.text(classic, "classic.png");
  // The classic kind does not take this number; digits must come out as 3.
  f.i32(classic + 920, 7);
  f.f32(classic + 1028, 0.5f);
  f.f32(classic + 1032, 100.0f);
  // Only the low six bits are carried over, so 0xff becomes 0x3f.
  f.u8(classic + 1041, 0xff);
  f.i16(classic + 1042, -2);
  f.f32(classic + 1056, 44.0f);  // the top of the rectangle
  f.text(classic + 1184, "airspeed");
  f.f32(classic + 1232, -1.0f);
  f.i32(dimmed + 1024, 12);
  f.i32(dimmed + 912, 5);
  f.i32(gen + 1024, 796);  // gen_rotary
  f.i32(gen + 912, 5);
  f.i32(gen + 1060, 3);
  f.text(gen, "knob.png");
  f.text(gen + 600, "sim/cockpit/knob");
  f.i32(gen + 928, 2);
  f.i32(gen + 1064, 10);
  f.f32(gen + 1068 + 4 * 9, 1.0f);
  f.f32(gen + 1184, 0.25f);  // the tenth power
  f.i32(gen + 1252, 2);
  f.i32(gen + 1256, 17);
  f.i32(group + 1024, 889);
  f.text(group, "group.png");
  f.text(group + 150, "sim/show/lo");
  f.f32(group + 900, 0.5f);
  f.i32(group + 932, 4);
  f.text(group + 1184, "grp");
  ASSERT_EQ(f.read(pv9), 1);
  // The note is set on the mirror after the read, which is why this test does not use convert().
  pv9.panl[0].comment = "a note";
  auto d = std::make_unique<veh_class>();
  d->veh_clear(0);
  d->copy_9_10();
  ASSERT_EQ(d->panl.size(), 4u);

  const veh_panl_class& c = d->panl[0];
  EXPECT_EQ(c.ins_type, 12);
  // Mode 1 becomes 4 for this kind, and the picture name is dropped although the file has one.
  EXPECT_EQ(c.lighting_mode, 4);
  EXPECT_STREQ(c.pngfile, "");
  EXPECT_EQ(c.digits, 3);
  EXPECT_EQ(c.ins_size, 0.5f);
  EXPECT_EQ(c.ins_x, 100.0f);
  EXPECT_EQ(c.edit_flags, 0x3f);
  EXPECT_EQ(c.parent, -2);
  EXPECT_EQ(c.box_t, 44.0f);
  EXPECT_STREQ(c.name, "airspeed");
  EXPECT_EQ(c.dy_tr, -1.0f);
  EXPECT_EQ(c.comment, "a note");

  EXPECT_EQ(d->panl[1].lighting_mode, 0);
  // The mode 5 was reset in the mirror too, so copy_9_10 changes its source. The generic
  // instrument below keeps its 5.
  EXPECT_EQ(pv9.panl[1].i32(912), 0);

  const veh_panl_class& g = d->panl[2];
  EXPECT_EQ(g.lighting_mode, 5);
  // One number at offset 1060 fills all eight fields, since its meaning depends on the kind of
  // generic instrument.
  for (const int v : {g.radio_type, g.has_detents, g.is_vertical, g.rotary_type, g.deflect_src, g.wrap_rheo,
                      g.led_rows, g.map_layer})
    EXPECT_EQ(v, 3);
  EXPECT_STREQ(g.pngfile, "knob.png");
  EXPECT_STREQ(g.dataref_use, "sim/cockpit/knob");
  EXPECT_EQ(g.dref_use_idx, 2);
  EXPECT_EQ(g.kf_count, 10);
  EXPECT_EQ(g.kf_input[9], 1.0f);
  EXPECT_EQ(g.kf_power[9], 0.25f);
  EXPECT_EQ(g.period_width, 2);
  EXPECT_EQ(g.map_orientation, 2);
  // The integer at 1252 is copied into this float bit for bit, not converted to 2.0, so it has to
  // be read back as an integer.
  EXPECT_EQ(std::bit_cast<std::int32_t>(g.deflect_offset), 2);
  EXPECT_EQ(g.custom_cursor, 17);

  const veh_panl_class& p = d->panl[3];
  EXPECT_STREQ(p.dataref_lo, "sim/show/lo");
  EXPECT_EQ(p.check_lo, 0.5f);
  EXPECT_EQ(p.dref_lo_idx, 4);
  EXPECT_STREQ(p.pngfile, "");
  EXPECT_STREQ(p.name, "grp");
}

}  // namespace
