// The air and gravity at the aircraft on Earth and on Mars.
#include <gtest/gtest.h>

#include <cmath>

#include "fm/fm_air.h"
#include "forces_rig.h"

namespace {

struct air_case {
  int planet;
  float h;
  float t0_c, p0_pa;
  float temp_c, rho, pressure_pa, sound_ms;
};

// Values worked by hand from the standard-atmosphere tables.
const air_case air_cases[] = {
    {0, 0.0f, 15.0f, 101325.0f, 15.0000057f, 1.2239587f, 101220.22f, 340.2627f},
    {0, 3048.0f, 15.0f, 101325.0f, -4.7778323f, 0.904233f, 69646.57f, 328.3777f},
    // 20000 m lies between the 18288 m and 21336 m table points.
    {0, 20000.0f, 15.0f, 101325.0f, -56.4999924f, 0.0913831f, 5682.07f, 295.0423f},
    // Above the table there is no air, but sound still has a speed.
    {0, 130000.0f, 15.0f, 101325.0f, -92.4999924f, 0.0f, 0.0f, 269.4164f},
    // A warm, low day: the sea-level offsets shift temperature and density.
    {0, 3048.0f, 25.0f, 99000.0f, 5.2221677f, 0.904233f * (99000.0f / 101325.0f) / (298.15f / 288.15f), 0.0f, 0.0f},
    {1, 0.0f, -60.0f, 920.0f, -60.1499939f, 0.01505f, 920.0216f, 292.5464f},
    {1, 12000.0f, -60.0f, 920.0f, -74.3499937f, 0.005405f, 308.3855f, 282.6267f},
    // Below the Mars table: its first density.
    {1, -30000.0f, -60.0f, 920.0f, -60.1499939f, 0.074f, 4523.694f, 292.5464f},
    {1, 60000.0f, -60.0f, 920.0f, -131.149994f, 0.0f, 0.0f, 238.8631f},
};

TEST(ForcesAir, EarthAndMarsAtSeveralHeights)
{
  for (const air_case& c : air_cases) {
    SCOPED_TRACE(testing::Message() << "planet " << c.planet << " h " << c.h);
    forces_rig rig;
    geoid.planet = c.planet;
    rig.f->ele_mtr = c.h;
    rig.f->wxr.temperature_sealevel_c = c.t0_c;
    rig.f->wxr.barometer_sealevel_pa = c.p0_pa;
    rig.f->update_air_and_gravity();
    EXPECT_NEAR(rig.f->temperature_ambient_c, c.temp_c, 1e-3f);
    EXPECT_NEAR(rig.f->rho, c.rho, 1e-6f);
    EXPECT_NEAR(rig.f->sigma, c.rho / 1.225f, 1e-6f);
    if (c.pressure_pa > 0.0f || c.rho == 0.0f) {
      EXPECT_NEAR(rig.f->pressure_pa, c.pressure_pa, 0.05f);
    }
    if (c.sound_ms > 0.0f) {
      EXPECT_NEAR(rig.f->speed_sound_ms, c.sound_ms, 1e-3f);
    }
  }
}

TEST(ForcesAir, SeaLevelDensityIsTheTablesNotTheReference)
{
  forces_rig rig;
  rig.f->ele_mtr = 0.0f;
  rig.f->update_air_and_gravity();
  EXPECT_FLOAT_EQ(rig.f->rho, 1.2239587f);
  EXPECT_NEAR(rig.f->sigma, 0.99915f, 1e-5f);
}

TEST(ForcesAir, GravityFallsWithHeight)
{
  forces_rig rig;
  rig.f->ele_mtr = 0.0f;
  rig.f->update_air_and_gravity();
  const float g_surface = rig.f->gravity_mss;
  EXPECT_NEAR(g_surface, 9.79828f, 1e-3f);
  rig.f->ele_mtr = 10000.0f;
  rig.f->update_air_and_gravity();
  const double ratio = earth_radius_m / (earth_radius_m + 10000.0);
  EXPECT_NEAR(rig.f->gravity_mss, g_surface * ratio * ratio, 1e-4);
}

TEST(ForcesAir, UnknownPlanetHasNoAirButFiniteSound)
{
  forces_rig rig;
  geoid.planet = 7;
  rig.f->update_air_and_gravity();
  EXPECT_EQ(rig.f->rho, 0.0f);
  EXPECT_EQ(rig.f->temperature_ambient_c, 0.0f);
  EXPECT_TRUE(std::isfinite(rig.f->speed_sound_ms));
}

TEST(ForcesAir, LeadingEdgeWarmsWithMach)
{
  forces_rig rig;
  rig.f->ele_mtr = 0.0f;
  rig.f->machno = 2.0f;
  rig.f->update_air_and_gravity();
  EXPECT_NEAR(rig.f->temperature_le_c, 288.1500057f * 1.8f - 273.15f, 1e-2f);
}

TEST(ForcesAir, DensityTableInterpolatesWithinEachInterval)
{
  // Half-way between two table points, and on a table point itself.
  EXPECT_NEAR(get_ISA_rho_kgmmm(0, 1524.0f), 0.5f * (1.2239587f + 0.904233f), 1e-6f);
  EXPECT_FLOAT_EQ(get_ISA_rho_kgmmm(0, 30480.0f), 0.016535f);
  EXPECT_FLOAT_EQ(get_ISA_rho_kgmmm(1, -25000.0f), 0.074f);
  EXPECT_EQ(get_ISA_rho_kgmmm(1, 55001.0f), 0.0f);
}

}  // namespace
