/*
 * Checks which weapon slots of one aircraft are released by its triggers, arming switches and
 * firing modes. The fixture rebuilds the vehicle slots and sets the clock, carry() loads a slot of
 * vehicle 0, and pass() moves time on and runs fire_weapons() once. Tests write the trigger fields
 * of flt[0] directly and read the result back through fired(). The state sits in the globals flt,
 * veh and xtim, so SetUp has to run before a slot is loaded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "weapons/wepn.h"
#include "weapons/wpn.h"

namespace {

class Firing : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh_make_slots();
    xtim.frame_period = 0.02f;
    xtim.total_running_time = 10.0f;
    f().wepn.wepn_reload_aircraft();
  }
  static flt_class& f() { return flt[0]; }
  static wpn_class& w(int k) { return veh[0].wpn[static_cast<std::size_t>(k)]; }
  // A weapon of the kind in slot k at lateral position x.
  static void carry(int k, int kind, float x = 0.0f, const char* file = "a.wpn")
  {
    w(k).type = kind;
    w(k).free_flyer = wpn_stays_on(kind) ? 0 : 1;
    w(k).exists = w(k).file_ok = 1;
    if (static_cast<std::size_t>(k) >= veh[0].wpna.size()) return;  // slot 24 has no attachment
    veh[0].wpna[static_cast<std::size_t>(k)].v10_att_file_stl = file;
    veh[0].wpna[static_cast<std::size_t>(k)].v10_att_x_acf_prt_now = x;
  }
  static void pass(float dt = 0.02f)
  {
    xtim.total_running_time += dt;
    f().wepn.fire_weapons();
  }
  static std::vector<int> fired()
  {
    std::vector<int> out;
    for (int k = 0; k < wpn_slots; ++k)
      if (w(k).fired) out.push_back(k);
    return out;
  }
};

}  // namespace

TEST_F(Firing, OneMissilePerPressLowestSlotFirst)
{
  for (int k : {2, 5, 7, 9}) carry(k, wpn_aam_radar_self);
  f().wepn.missiles_armed = 1;
  f().fire_air_held = 1;
  pass();
  // The second pass with the trigger still held shows that holding it does not release another
  // missile.
  pass();
  EXPECT_EQ(fired(), (std::vector<int>{2}));
  f().fire_air_held = 0;
  // Both the held flag and the earlier state are cleared, so the next press counts as a new one.
  f().fire_air_was = 0;
  pass();
  f().fire_air_held = 1;
  pass();
  EXPECT_EQ(fired(), (std::vector<int>{2, 5}));
}

TEST_F(Firing, GunsFireWhileHeldWhateverIsSelected)
{
  carry(0, wpn_gun);
  carry(1, wpn_gun);
  carry(3, wpn_aam_heat);
  f().wpn_sel_console = 3;
  f().wepn.guns_armed = 1;
  f().fire_guns_held = 1;
  pass();
  EXPECT_EQ(fired(), (std::vector<int>{0, 1}));
  f().fire_guns_held = 0;
  pass();
  EXPECT_TRUE(fired().empty()) << "guns stop when the trigger is let go";
  f().fire_air_held = 1;
  pass();
  EXPECT_EQ(fired(), (std::vector<int>{3})) << "selecting the missile armed its class";
}

TEST_F(Firing, BombModes)
{
  struct mode_case {
    int mode;
    std::vector<int> first_pass;
  };
  const mode_case cases[] = {
      {0, {1}},           // single: the lowest
      {1, {1, 2}},        // pair: the lowest and its mirror twin
      {3, {1, 2, 4, 6}},  // salvo: every bomb
  };
  for (const mode_case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The three modes share one fixture object, so the slots are rebuilt here; otherwise bombs
    // fired in one mode would still be marked in the next.
    SetUp();
    carry(1, wpn_agb_free_fall, -2.0f);
    carry(2, wpn_agb_free_fall, 2.0f);
    carry(4, wpn_agb_free_fall, 4.0f);
    carry(6, wpn_agb_free_fall, 0.0f);
    carry(24, wpn_agb_free_fall, 0.0f);
    f().wepn.bombs_armed = 1;
    f().wepn.firing_mode = c.mode;
    f().fire_gnd_held = 1;
    pass();
    EXPECT_EQ(fired(), c.first_pass);
    EXPECT_EQ(w(24).fired, 0) << "slot 24 is never fired";
  }
}

TEST_F(Firing, RippleReleasesOneBombPerInterval)
{
  for (int k = 0; k < 6; ++k) carry(k, wpn_agb_free_fall, static_cast<float>(k));
  f().wepn.bombs_armed = 1;
  f().wepn.firing_mode = 2;
  f().wepn.firing_rate = 3;  // 0.1 s
  f().fire_gnd_held = 1;
  pass();
  EXPECT_EQ(fired().size(), 1u);
  // Four passes after the press make 0.08 s, short of the 0.1 s interval. Two more reach 0.12 s,
  // which avoids depending on how 0.10 s rounds.
  for (int i = 0; i < 4; ++i) pass(0.02f);
  EXPECT_EQ(fired().size(), 1u);
  pass(0.02f);
  pass(0.02f);
  EXPECT_EQ(fired().size(), 2u) << "more than 0.1 s after the press";
}

TEST_F(Firing, ChaffLeavesEvery033SecondsWhileTheCountLasts)
{
  f().wepn.chaff_now = 4;
  f().chaff_time_left = 3.0f;
  // 200 passes make 4 s, which outlasts the 3 s timer, while four releases 0.33 s apart need about
  // 1.3 s.
  for (int i = 0; i < 200; ++i) pass(0.02f);
  EXPECT_EQ(f().wepn.chaff_now, 0);
  EXPECT_LT(f().chaff_time_left, 0.0f);
}

TEST_F(Firing, ANetworkAircraftIsAProgramError)
{
  alert_catcher alerts;
  f().update_type = 4;
  EXPECT_THROW(f().wepn.fire_weapons(), alert_catcher::fatal);
}
