// Starters and bleed air: how long a hit keeps the starter turning, its
// strength from bus voltage or bleed air, the shut-down settings, and which
// engine gives bleed air for each selector position.
#include <gtest/gtest.h>

#include "engines_rig.h"
#include "veh/veh_part_enums.h"

namespace {

// Slot 1 of the global records, as the commands reach them, given back as found.
struct global_slot_one {
  std::size_t veh_count_was = veh.size();
  flt_class flt_was = flt[1];
  xtim_class xtim_was = xtim;
  flt_class& f = flt[1];
  veh_class* v = nullptr;
  global_slot_one()
  {
    if (veh.size() < flt.size()) veh.resize(flt.size());
    // Taken after the resize, which may move the records.
    v = &veh[1];
    v->veh_clear(1);
    f.flt_clear(1);
    f.veh_link = v;
    xtim.frame_period = 1.0f / 60.0f;
    // The starter stamps are measured on this clock, so the tests move it by hand instead of
    // running frames.
    xtim.total_running_time = 10.0f;
  }
  ~global_slot_one()
  {
    flt[1] = flt_was;
    veh.resize(veh_count_was);
    xtim = xtim_was;
  }
};

}  // namespace

// hit_starter finds its aircraft by slot number in the global records, so this test needs the
// global slot and not the bench's own records.
TEST(engines_starter, one_hit_turns_the_starter_for_two_frame_periods)
{
  global_slot_one s;
  s.v->acf_starter_rat = 1.0f;
  s.v->acf_nom_bat_volt = 24.0f;
  s.f.bus_volts[0] = 24.0f;
  const float dt = xtim.frame_period;
  flt_class::hit_starter(1, 2);
  EXPECT_TRUE(s.f.starter_hit(2));
  EXPECT_FALSE(s.f.starter_hit(1));
  // The span is open at its end: at 1.9 frames the starter still turns, at exactly 2.0 it has
  // stopped.
  xtim.total_running_time = 10.0f + 1.9f * dt;
  EXPECT_TRUE(s.f.starter_hit(2));
  EXPECT_FLOAT_EQ(s.f.starter_rat(2), 1.0f);
  xtim.total_running_time = 10.0f + 2.0f * dt;
  EXPECT_FALSE(s.f.starter_hit(2));
  EXPECT_EQ(s.f.starter_rat(2), 0.0f);
  // Engine numbers outside the array answer false instead of being used as an index.
  EXPECT_FALSE(s.f.starter_hit(-1));
  EXPECT_FALSE(s.f.starter_hit(8));
}

// Strength is the design figure times the square root of bus voltage over nominal: 7 V of 28 gives
// 1.5 * sqrt(0.25) = 0.75.
TEST(engines_starter, electric_strength_follows_the_best_feeding_bus)
{
  struct bus_case {
    // Bit 0 stands for bus 1 and bit 1 for bus 2. An empty mask falls back to bus 1, and with
    // several bits the highest voltage counts.
    unsigned mask;
    float bus1, bus2, strength;
  } cases[] = {
      {0u, 28.0f, 0.0f, 1.5f},         // no mask: bus 1 at nominal gives the design strength
      {0u, 7.0f, 0.0f, 0.75f},         // a quarter of the voltage gives half
      {0b10u, 28.0f, 7.0f, 0.75f},     // fed from bus 2 only
      {0b11u, 7.0f, 28.0f, 1.5f},      // the better of two
      {0b10u, 28.0f, 0.0f, 0.0f},      // a dead bus turns nothing
  };
  for (const bus_case& c : cases) {
    engines_rig r;
    r.v->acf_starter_rat = 1.5f;
    r.v->acf_nom_bat_volt = 28.0f;
    r.v->acf_esys_bus_bit_add[310] = static_cast<std::uint8_t>(c.mask);
    r.f->bus_volts[0] = c.bus1;
    r.f->bus_volts[1] = c.bus2;
    // The stamp is the time at which the starter stops, so a time ahead of the clock keeps it
    // turning without a hit.
    r.f->engn[0].starter_stamp = xtim.total_running_time + 1.0f;
    EXPECT_NEAR(r.f->starter_rat(0), c.strength, 1e-5f) << c.mask << " " << c.bus1;
  }
}

TEST(engines_starter, air_driven_starter_needs_bleed_air)
{
  engines_rig r;
  r.v->acf_starter_rat = 1.0f;
  r.v->acf_starter_is_air_driven = 1;
  // The second engine is the one being started, and the first has to supply the air: while that is
  // still, the strength is zero although the starter is engaged.
  r.f->engn[1].starter_stamp = xtim.total_running_time + 1.0f;
  r.f->bleed_air_mode = 1;
  EXPECT_EQ(r.f->starter_rat(1), 0.0f);
  r.f->engn[0].N1 = 60.0f;
  // Bleed air needs core speed and intake density together, so both are set; no bus voltage is
  // given, as the air alone drives this starter.
  r.f->engn[0].ENGN_sigma = 1.0f;
  EXPECT_EQ(r.f->starter_rat(1), 1.0f);
}

TEST(engines_starter, start_and_shut_down_set_only_what_the_design_lets_the_starter_engage)
{
  global_slot_one s;
  flt_engn_class& e = s.f.engn[0];
  // Neither 0 nor 1, so a write by the starter or by the shut-down would show while the design
  // flags are off.
  e.mixt = 0.4f;
  flt_class::hit_starter(1, 0);
  flt_class::hit_shut_down(1, 0);
  EXPECT_EQ(e.mixt, 0.4f);
  s.v->acf_starter_engages_fuel = 1;
  s.v->acf_starter_engages_ignition = 1;
  flt_class::hit_starter(1, 0);
  EXPECT_EQ(e.mixt, 1.0f);
  EXPECT_EQ(e.ignition_on, 3);
  flt_class::hit_shut_down(1, 0);
  EXPECT_EQ(e.mixt, 0.0f);
  EXPECT_EQ(e.ignition_on, 0);
  EXPECT_TRUE(s.f.starter_hit(0));  // shut-down leaves the starter alone
}

TEST(engines_bleed, core_flow_threshold_selector_and_failures)
{
  struct bleed_case {
    const char* what;
    int mode, engine;
    float n1, sigma;
    // failure is an index into the failure states, with -1 for none; avail is the expected answer
    // for the one engine asked about.
    int failure, avail;
  } cases[] = {
      {"14 % at sea level", 2, 0, 14.0f, 1.0f, -1, 0},
      {"15 % at sea level", 2, 0, 15.0f, 1.0f, -1, 1},
      {"20 % at a quarter density", 2, 0, 20.0f, 0.25f, -1, 0},
      {"right engine with the selector on left", 1, 1, 80.0f, 1.0f, -1, 0},
      {"right engine on right", 3, 1, 80.0f, 1.0f, -1, 1},
      {"third engine", 2, 2, 80.0f, 1.0f, -1, 0},
      {"left engine failed", 2, 0, 80.0f, 1.0f, 132, 0},
      {"selector off", 0, 0, 80.0f, 1.0f, -1, 0},
  };
  for (const bleed_case& c : cases) {
    engines_rig r;
    r.f->bleed_air_mode = c.mode;
    r.f->engn[c.engine].N1 = c.n1;
    // Speed alone is not enough: 15 % passes at sea level, yet 20 % fails at a quarter of the
    // density.
    r.f->engn[c.engine].ENGN_sigma = c.sigma;
    // The guard keeps -1 from being used as an index.
    if (c.failure >= 0) r.f->fail.state[c.failure] = fail_state_failed;
    EXPECT_EQ(r.f->bleed_air_avail_eng(c.engine), c.avail) << c.what;
  }
}

TEST(engines_bleed, aircraft_wide_answer_by_selector)
{
  struct selector_case {
    // As the rows show, 1 takes the left engine, 3 the right, 2 either of them, 4 the APU alone
    // and 5 adds the APU to the engines; 0 and 6 give nothing even with all sources running.
    int mode;
    float n1_left, n1_right;
    int apu, apu_failed, avail;
  } cases[] = {
      {0, 80, 80, 1, 0, 0}, {1, 80, 0, 0, 0, 1}, {1, 0, 80, 0, 0, 0}, {2, 0, 80, 0, 0, 1}, {3, 0, 80, 0, 0, 1},
      {4, 80, 80, 0, 0, 0}, {4, 0, 0, 1, 0, 1},  {4, 0, 0, 1, 1, 0},  {5, 0, 80, 0, 0, 1}, {5, 0, 0, 1, 0, 1},
      {6, 80, 80, 1, 0, 0},
  };
  for (const selector_case& c : cases) {
    engines_rig r;
    r.f->bleed_air_mode = c.mode;
    r.f->engn[0].N1 = c.n1_left;
    r.f->engn[1].N1 = c.n1_right;
    // At full density 80 % is far above the flow threshold, so the selector and the APU alone
    // decide the answer.
    r.f->engn[0].ENGN_sigma = r.f->engn[1].ENGN_sigma = 1.0f;
    r.f->APU_running = c.apu;
    // A failed APU gives no air even while it is marked as running.
    if (c.apu_failed) r.f->fail.state[134] = fail_state_failed;
    EXPECT_EQ(r.f->bleed_air_avail(), c.avail) << c.mode << " " << c.n1_left << " " << c.n1_right;
  }
}
