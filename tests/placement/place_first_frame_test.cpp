// The first frames of a new flight, driven by the whole frame as the user's
// aircraft: the systems and instruments of the first frame see the state
// the placement set up (its air, its mass with fuel), and an aircraft
// without propellers keeps every engine and propeller value finite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "frame_world.h"
#include "ogl/ogl_camera.h"
#include "shell/shared_constants.h"
#include "world/world_pass_landing_light.h"

namespace {

constexpr float ms_to_kt = 1.9438444f;

class FirstFrame : public ::testing::Test {
 protected:
  // The design in the user's slot, height metres above the ground near
  // Seattle, flying north at speed.
  static bool load_in_air(const std::string& path, float height, float speed)
  {
    reset_flt.lat = 47.5f;
    reset_flt.lon = -122.5f;
    reset_flt.ele = ksea_elevation_m + height;
    reset_flt.psi = 0.0f;
    reset_flt.spd = speed;
    veh[0].acf_path_rel = path;
    return veh[0].load_veh(start_lat_lon_ele, 0) == 1;
  }

  frame_world world;
};

// The byte offset of the first 4-byte word of record that is not a finite
// float, or -1. Every field of the records scanned is a float or a small
// non-negative int, which reads as a finite float.
template <class T>
long first_non_finite_word(const T& record)
{
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
  for (std::size_t at = 0; at < sizeof(T); at += sizeof(float)) {
    float w = 0.0f;
    std::memcpy(&w, reinterpret_cast<const char*>(&record) + at, sizeof w);
    if (!std::isfinite(w)) return static_cast<long>(at);
  }
  return -1;
}

TEST_F(FirstFrame, TheFirstFrameReadsTheNewFlightsAirAndMass)
{
  const struct {
    const char* what;
    const std::string& path;
    float height, speed;
  } cases[] = {
      {"airliner low", acf_path_def, 300.0f, 120.0f},
      {"airliner high", acf_path_def, 3000.0f, 130.0f},
      {"single", pipit_path, 1000.0f, 50.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(load_in_air(c.path, c.height, c.speed));
    flt_class& f = flt[0];
    const veh_class& v = veh[0];
    float fuel = 0.0f;
    for (float m : f.m_fuel) fuel += m;
    ASSERT_GT(fuel, 0.0f);
    // What the first frame's systems step reads, before its flight model ran.
    EXPECT_NEAR(f.m_total, v.acf_m_empty + f.m_fixed + f.m_jettison + v.acf_m_shift + fuel, 1.0f);
    EXPECT_NEAR(f.true_airspeed, c.speed, 1.0f);
    EXPECT_GT(f.sigma, 0.5f);

    world.frame();
    const float eas_kt = std::sqrt(f.sigma) * c.speed * ms_to_kt;
    EXPECT_NEAR(f.indicated_airspeed, eas_kt, 0.05f * eas_kt);
    for (int e = 0; e < v.acf_num_engn; ++e) {
      SCOPED_TRACE(e);
      ASSERT_EQ(f.engn[static_cast<std::size_t>(e)].running, 1.0f);
      EXPECT_GT(f.engn[static_cast<std::size_t>(e)].ENGN_power, 0.0f);
    }
  }
}

TEST_F(FirstFrame, AJetKeepsEveryEngineAndPropellerValueFinite)
{
  ASSERT_TRUE(load_in_air(acf_path_def, 1000.0f, 120.0f));
  const veh_class& v = veh[0];
  for (float limit : {v.acf_RSC_idlespeed_PROP, v.acf_RSC_mingov_PROP, v.acf_RSC_mingreen_PROP,
                      v.acf_RSC_maxgreen_PROP, v.acf_RSC_redline_PROP, v.acf_trq_max_eng_nm_limit,
                      v.acf_trq_max_eng_nm_thermo})
    EXPECT_TRUE(std::isfinite(limit)) << limit;
  flt_class& f = flt[0];
  for (int i = 0; i <= 5; ++i) {
    SCOPED_TRACE(testing::Message() << "after frame " << i);
    for (const flt_engn_class& e : f.engn) EXPECT_EQ(first_non_finite_word(e), -1);
    EXPECT_EQ(first_non_finite_word(static_cast<const flt_fields_props&>(f)), -1);
    world.frame();
  }
}

// The airliner flies in with its landing lights switched on: they shine at
// full brightness from the first frame, so the first world frame already
// draws the terrain in their beam. A switch moved later still takes 0.3 s.
TEST_F(FirstFrame, LightsSwitchedOnAtTheStartShineFromTheFirstFrame)
{
  const xcam_class cam{};
  ASSERT_TRUE(load_in_air(acf_path_def, 1000.0f, 120.0f));
  flt_class& f = flt[0];
  ASSERT_EQ(f.landing_lights_switch[0], 1.0f);
  for (float b : f.landing_lights_brightness_ratio) EXPECT_FLOAT_EQ(b, 1.0f);
  world_pass_landing_light(&cam);
  EXPECT_EQ(ren.landing_light_on, 1);

  // The first frames keep them lit while the buses come up.
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i);
    world.frame();
    EXPECT_GT(f.landing_lights_brightness_ratio[0], 0.5f);
    world_pass_landing_light(&cam);
    EXPECT_EQ(ren.landing_light_on, 1);
  }
  world.run(0.5f);
  EXPECT_FLOAT_EQ(f.landing_lights_brightness_ratio[0], 1.0f);

  // Switched off and on again in flight: each way takes its 0.3 seconds.
  const float step = xtim.frame_period / 0.3f;
  for (float& s : f.landing_lights_switch) s = 0.0f;
  world.frame();
  EXPECT_NEAR(f.landing_lights_brightness_ratio[0], 1.0f - step, 1e-4f);
  world.run(0.5f);
  EXPECT_FLOAT_EQ(f.landing_lights_brightness_ratio[0], 0.0f);
  for (float& s : f.landing_lights_switch) s = 1.0f;
  world.frame();
  EXPECT_NEAR(f.landing_lights_brightness_ratio[0], step, 1e-4f);
  world_pass_landing_light(&cam);
  EXPECT_EQ(ren.landing_light_on, 1);
}

// A new flight started cold and dark on the ground has every lamp dark at
// once, even when the last flight had them lit.
TEST_F(FirstFrame, AColdAndDarkStartHasItsLampsDarkAtOnce)
{
  const xcam_class cam{};
  ASSERT_TRUE(load_in_air(acf_path_def, 1000.0f, 120.0f));
  flt_class& f = flt[0];
  ASSERT_EQ(f.landing_lights_brightness_ratio[0], 1.0f);
  const int was_running = stg.start_running;
  stg.start_running = 0;
  f.init_flt(start_takeoff);
  stg.start_running = was_running;
  for (float b : f.landing_lights_brightness_ratio) EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(f.taxi_light, 0.0f);
  world_pass_landing_light(&cam);
  EXPECT_EQ(ren.landing_light_on, 0);
}

}  // namespace
