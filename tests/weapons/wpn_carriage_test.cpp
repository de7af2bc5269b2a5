/*
 * Checks a weapon while it hangs on the aircraft: its mass, its estimated range, and the position
 * and direction attach_wpn() gives it. The mass test uses free-standing weapons, while the others
 * use slots of veh[0] together with the state of flt[0], which is why the slots are rebuilt before
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "weapons/wpn.h"

namespace {

class Carriage : public ::testing::Test {
 protected:
  void SetUp() override { veh_make_slots(); }
};

}  // namespace

TEST_F(Carriage, MassOfGunsMissilesAndEmptySlots)
{
  wpn_class gun;
  gun.type = wpn_gun;
  gun.added_mass = 20.0f;
  gun.total_weapon_mass_max = 0.5f;
  gun.bul_rounds_max = 100.0f;
  gun.file_ok = 1;
  gun.reload_wpn(0);
  // The expected mass counts one round more than bul_rounds: 20 + 0.5 * (100 + 1) = 70.5, and with
  // 99 left 20 + 0.5 * 100 = 70.
  EXPECT_FLOAT_EQ(gun.mass_wpn(), 70.5f);
  gun.bul_rounds = 99;
  EXPECT_FLOAT_EQ(gun.mass_wpn(), 70.0f);

  wpn_class missile;
  missile.type = wpn_aam_heat;
  missile.free_flyer = 1;
  missile.added_mass = 30.0f;
  missile.total_weapon_mass_max = 85.0f;
  missile.file_ok = 1;
  missile.reload_wpn(0);
  EXPECT_FLOAT_EQ(missile.mass_wpn(), 115.0f);
  missile.fired = 1;
  EXPECT_FLOAT_EQ(missile.mass_wpn(), 30.0f) << "a released missile leaves only its rack";
  missile.unload_wpn();
  // Clearing the flag makes the 30 kg result depend on the unloading, not on the release checked
  // above.
  missile.fired = 0;
  EXPECT_FLOAT_EQ(missile.mass_wpn(), 30.0f) << "an absent weapon still weighs its mounting";
}

TEST_F(Carriage, RangeEstimate)
{
  flt[0].ele_mtr = 0.0f;
  flt[0].plane_target_index = 0;
  wpn_class& m = veh[0].wpn[3];
  m.total_weapon_mass_max = 100.0f;
  m.body.part_cd = 0.3f;
  m.body.area_frnt = 0.02f;
  m.mis_thrust[0] = 10000.0f;
  m.mis_duration[0] = 2.0f;
  // u1 = min(0 + 100 * 2, sqrt(2 * 10000 / D)), D = 1.225 * 0.3 * 0.03.
  const float D = 1.225f * 0.3f * 1.5f * 0.02f;
  // The square root is about 1347 m/s, so the 200 m/s from thrust wins and the range is 200 / 2 *
  // 2 = 200 m.
  const float u1 = std::min(200.0f, std::sqrt(20000.0f / D));
  EXPECT_NEAR(m.range_wpn(0, 3), u1 / 2.0f * 2.0f, 1.0f);

  m.mis_thrust[0] = 0.0f;
  m.mis_duration[0] = 1.0f;
  m.mis_thrust[1] = 10000.0f;
  m.mis_duration[1] = 1.0f;
  // A drop phase ends at speed 0; the second phase then starts from rest.
  EXPECT_NEAR(m.range_wpn(0, 3), 100.0f / 2.0f, 1.0f);

  // The small but nonzero 0.01 also has to give 0, so the rule covers more than a division by
  // zero.
  for (const float cd : {0.01f, 0.0f}) {
    m.body.part_cd = cd;
    EXPECT_EQ(m.range_wpn(0, 3), 0.0f);
  }
  m.body.part_cd = 0.3f;
  m.body.area_frnt = 0.0f;
  EXPECT_EQ(m.range_wpn(0, 3), 0.0f);
}

TEST_F(Carriage, ACarriedWeaponRidesItsAttachmentAndAGunSwivelsWhenArmed)
{
  flt_class& f = flt[0];
  f.local_x = 100.0;
  f.local_y = 1000.0;
  f.local_z = -50.0;
  f.psi = 90.0f;  // east
  f.local_vx = 200.0f;
  veh_att_class& a = veh[0].wpna[2];
  a.v10_att_x_acf_prt_now = 3.0f;  // right wing
  a.v10_att_y_acf_prt_now = -1.0f;
  a.v10_att_z_acf_prt_now = 0.0f;
  wpn_class& g = veh[0].wpn[2];
  g.type = wpn_gun;
  g.gun_del_psi_deg_max = 5.0f;
  g.exists = 1;
  f.yoke_roll_ratio = 1.0f;
  g.attach_wpn(0, 2);
  EXPECT_NEAR(g.psi_con, 0.0f, 1e-4f) << "guns safe: along the attachment";
  // Heading east, the right wing points south (+z).
  EXPECT_NEAR(g.x, 100.0f, 1e-3f);
  // The offset (3, -1, 0) gives 1000 - 1 = 999 and, turned to the east, -50 + 3 = -47.
  EXPECT_NEAR(g.y, 999.0f, 1e-3f);
  EXPECT_NEAR(g.z, -47.0f, 1e-3f);
  EXPECT_NEAR(g.psi_wrl, 90.0f, 1e-3f);
  EXPECT_EQ(g.vx, 200.0f);
  // Arming is the one change between the two calls; full roll input of 1 times the 5 degree limit
  // then gives 5.
  f.wepn.guns_armed = 1;
  g.attach_wpn(0, 2);
  EXPECT_NEAR(g.psi_con, 5.0f, 1e-4f);
}
