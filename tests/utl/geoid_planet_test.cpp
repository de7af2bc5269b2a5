/*
 * Switches the global frame between Earth and Mars and checks what changes with it: the planet
 * model, altimeter settings, region size, sky and weather state, planet images and, on request,
 * the airports and the aircraft's position. Selecting the planet already loaded does nothing, so
 * the tests first load the planet they need as a starting point. The fixture saves the frame,
 * current airport and aircraft, and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include "apt/apt_tables.h"
#include "files/install_folder_fixture.h"
#include "files/scenery_packages.h"
#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "support/alert_catcher.h"
#include "support/test_images.h"
#include "systems/indi.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "utl/geoid_planet.h"
#include "weather/wxr_region.h"

namespace {

// Serves as a marker in the airport list: as long as it is there, no navigation data has been
// read.
vec_apt_struct one_runway_airport()
{
  vec_apt_struct apt;
  apt.runways.emplace_back();
  return apt;
}

// Each test starts on a known planet, whatever ran before it in the process.
class planet_selection_test : public install_folder_test {
 protected:
  // The initialiser list takes the copies before the body or a test changes the globals.
  planet_selection_test() : saved_frame_(geoid), saved_apt_(stg.current_apt), saved_flt_(flt[0])
  {
    vec_apt.clear();
    tman.slots.clear();
    // Cleared so that a test sees only the weather flags raised by its own switch.
    wxr_region_master_reference = {};
    g_big_earth.value = 0.0f;
    // The planet images load at once, and a missing colour image ends the
    // program; small stand-ins let the switch go through.
    test_image img(2, 2, 3);
    // The files are PNG although the colour images are expected under .dds paths, so loading them
    // has to accept the other extension.
    for (const char* name : {"earth1", "earth2", "earth1-nrm", "earth2-nrm", "mars1", "mars2"})
      write_test_png(tmp.path() / "Resources/bitmaps" / (std::string(name) + ".png"), img);
  }
  ~planet_selection_test() override
  {
    geoid = saved_frame_;
    stg.current_apt = saved_apt_;
    flt[0] = saved_flt_;
    vec_apt.clear();
    g_big_earth.value = 0.0f;
    // The images came from this test's temporary folder and must not stay loaded for the next
    // test.
    tman.unload_numbered_textures();
  }

  // Makes planet the loaded one, so that selecting the other switches.
  static void load(int planet) { geoid.set_geoid_to_planet(planet, 0); }

 private:
  UTL_geoid saved_frame_;
  int saved_apt_;
  flt_class saved_flt_;
};

TEST_F(planet_selection_test, each_planet_sets_its_model_region_and_images)
{
  // Starting from Earth makes the next call a real switch; with Mars already loaded it would
  // return without setting anything.
  load(planet_earth);
  geoid.set_geoid_to_planet(planet_mars, 0);
  EXPECT_EQ(geoid.planet, planet_mars);
  EXPECT_DOUBLE_EQ(geoid.radius, 3396200.0);
  EXPECT_FLOAT_EQ(geoid.gm, 4.2845e13f);
  // About 31.95 nautical miles to a degree, against 60 on Earth, because the length shrinks with
  // the radius.
  EXPECT_FLOAT_EQ(geoid.nm_per_deg, static_cast<float>(60.0 * 3396200.0 / 6378145.0));
  EXPECT_FLOAT_EQ(geoid.mtr_per_deg, geoid.nm_per_deg * 1852.0f);
  EXPECT_FLOAT_EQ(geoid.deg_per_mtr, 1.0f / geoid.mtr_per_deg);
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_pilot, 0.2717f);
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_copilot, 0.2717f);
  EXPECT_EQ(geoid.width, 9);
  EXPECT_EQ(geoid.height, 6);
  EXPECT_EQ(skyc.image_set, sky_set_mars);
  EXPECT_EQ(wxr_region_master_reference.wxr_regen_all, 1);
  EXPECT_EQ(wxr_region_master_reference.wxr_changed, 1);
  EXPECT_EQ(tman.get_path(996), "Resources/bitmaps/mars1.dds");
  // A missing colour image is fatal, while the normal map checked further down may fail quietly.
  EXPECT_EQ(tman.fetch_ref(997)->fail_mode, tex_fail_fatal);
  EXPECT_EQ(tman.tex_loaded(997), 1);
  EXPECT_EQ(tman.tex_err(997), 0);

  // Going back shows that the Earth values are set too and that nothing from Mars, such as the 9
  // by 6 region, is left over.
  geoid.set_geoid_to_planet(planet_earth, 0);
  EXPECT_DOUBLE_EQ(geoid.radius, 6378145.0);
  EXPECT_FLOAT_EQ(geoid.gm, 3.986012e14f);
  EXPECT_FLOAT_EQ(geoid.nm_per_deg, 60.0f);
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_pilot, 29.92f);
  EXPECT_EQ(geoid.width, 3);
  EXPECT_EQ(geoid.height, 2);
  EXPECT_EQ(skyc.image_set, sky_set_earth);
  EXPECT_EQ(tman.get_path(997), "Resources/bitmaps/earth2.dds");
  EXPECT_EQ(tman.get_path(999), "Resources/bitmaps/earth2-nrm.png");
  EXPECT_EQ(tman.fetch_ref(999)->tex_flags, 1050113);
  EXPECT_EQ(tman.fetch_ref(999)->fail_mode, tex_fail_quiet);
  EXPECT_EQ(tman.tex_loaded(999), 1);
}

TEST_F(planet_selection_test, the_extended_region_is_for_earth_only)
{
  load(planet_mars);
  // Set while Mars is loaded, because the size is chosen during the switch. Earth grows from 3 by
  // 2 to 4 by 3; Mars keeps its own size.
  g_big_earth.value = 1.0f;
  geoid.set_geoid_to_planet(planet_earth, 0);
  EXPECT_EQ(geoid.width, 4);
  EXPECT_EQ(geoid.height, 3);
  geoid.set_geoid_to_planet(planet_mars, 0);
  EXPECT_EQ(geoid.width, 9);
  EXPECT_EQ(geoid.height, 6);
}

TEST_F(planet_selection_test, the_loaded_planet_again_changes_nothing)
{
  load(planet_mars);
  // Values that a switch to Mars would replace with 9 and 0.2717, so their survival shows that the
  // call returned early.
  geoid.width = 1;
  indi.baro_set_in_hg_pilot = 30.1f;
  wxr_region_master_reference = {};
  vec_apt.push_back(one_runway_airport());
  // The 1 asks for navigation data, and even that is ignored when the planet stays the same.
  geoid.set_geoid_to_planet(planet_mars, 1);
  EXPECT_EQ(geoid.width, 1);
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_pilot, 30.1f);
  EXPECT_EQ(wxr_region_master_reference.wxr_regen_all, 0);
  EXPECT_EQ(vec_apt.size(), 1u);  // no navigation data read
}

TEST_F(planet_selection_test, reload_geoid_returns_to_earth_without_navigation_data)
{
  load(planet_mars);
  vec_apt.push_back(one_runway_airport());
  force_reload_degs();
  EXPECT_EQ(geoid.planet, planet_earth);
  EXPECT_DOUBLE_EQ(geoid.radius, 6378145.0);
  EXPECT_EQ(vec_apt.size(), 1u);

  // Earth is loaded by now, so a second reload must leave this odd width alone.
  geoid.width = 1;
  force_reload_degs();
  EXPECT_EQ(geoid.width, 1);
}

TEST_F(planet_selection_test, with_navigation_data_the_aircraft_starts_at_the_current_airport)
{
  load(planet_mars);
  // One airport with a single helipad at 47.25, -122.5. Both numbers are exact in a float.
  put("Custom Scenery/A/Earth nav data/apt.dat",
      "I\n1000\n1 0 0 0 KSEA Seattle\n102 H1 47.25 -122.5 0 10 10 1 0 0 0.25 0\n99\n");
  scenery_packages = {"Custom Scenery/A/"};
  // Out of range for a list of one airport, so the 0 expected below must have been set by the
  // call.
  stg.current_apt = 5;
  geoid.set_geoid_to_planet(planet_earth, 1);
  // Emptied before the checks, since a failing ASSERT leaves the test at once and would skip it.
  scenery_packages.clear();

  ASSERT_EQ(vec_apt.size(), 1u);
  EXPECT_EQ(stg.current_apt, 0);
  EXPECT_FLOAT_EQ(flt[0].lat_deg, 47.25f);
  EXPECT_FLOAT_EQ(flt[0].lon_deg, -122.5f);
}

TEST_F(planet_selection_test, an_unknown_planet_is_fatal)
{
  // Has to be in place before the call, so that the alert is recorded and thrown instead of ending
  // the program.
  alert_catcher alerts;
  EXPECT_THROW(geoid.set_geoid_to_planet(2, 0), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "What planet is this?");
  EXPECT_EQ(alerts.alerts()[0].kind, t_exit);
}

}  // namespace
