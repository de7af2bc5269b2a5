/*
 * Switches the program between Earth and Mars by copying one row of a constant table into the
 * frame and into the systems that depend on the planet. The frame's constants come first, because
 * every program needs them; a program whose frame does not follow the aircraft stops there. The
 * rest then sets the altimeters, airport position, weather flags, region size, sky and textures in
 * turn. A single record of the loaded planet makes a repeated request for the same planet cheap.
 */
#include "utl/geoid_planet.h"

#include <string>

#include "apt/apt_tables.h"
#include "files/planet_nav.h"
#include "fm/flt.h"
#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "systems/indi.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "utl/geoid_app_hooks.h"
#include "utl/geoid_math.h"
#include "utl/remote_cmd.h"
#include "weather/wxr_region.h"

namespace {

struct planet_image {
  int slot;
  const char* file;
  tex_fail_mode fail_mode;
  int flags;
};

struct planet_model {
  double radius;  // metres
  float gm;       // m^3/s^2
  float baro_in_hg;
  int region_w;   // degrees
  int region_h;
  int region_w_big;
  int region_h_big;
  planet_image images[4];
  // Bounds the loading loop: the unused entries of a shorter row have a null file name, which must
  // not reach the path concatenation.
  int image_count;
};

constexpr int tex_flags_earth_color = 1026;
constexpr int tex_flags_earth_normal = 1050113;
constexpr int tex_flags_mars_color = 1025;

// Indexed by planet. Mars has no larger region and no normal maps: slots
// 998 and 999 keep what they hold.
const planet_model planet_models[] = {
    {6378145.0, 3.986012e14f, 29.92f, 3, 2, 4, 3,
     {{996, "earth1.dds", tex_fail_fatal, tex_flags_earth_color},
      {997, "earth2.dds", tex_fail_fatal, tex_flags_earth_color},
      {998, "earth1-nrm.png", tex_fail_quiet, tex_flags_earth_normal},
      {999, "earth2-nrm.png", tex_fail_quiet, tex_flags_earth_normal}},
     4},
    {3396200.0, 4.2845e13f, 0.2717f, 9, 6, 9, 6,
     {{996, "mars1.dds", tex_fail_fatal, tex_flags_mars_color},
      {997, "mars2.dds", tex_fail_fatal, tex_flags_mars_color}},
     2},
};

// The planet whose assets are loaded; none at first.
int planet_loaded_var = -1;

UTL_remote_cmd force_reload_degs_c("Reload geoid", force_reload_degs);

// The user aircraft starts at the first runway of the current airport.
void place_aircraft_at_current_airport()
{
  // After a load that found no airport the index may point nowhere: the
  // aircraft then stays where it is.
  if (stg.current_apt < 0 || stg.current_apt >= static_cast<int>(vec_apt.size())) return;
  // An airport within range must have at least one runway for front() to be valid. Only the
  // position is set; elevation and heading stay as they were.
  const vec_rwy_struct& rwy = vec_apt[stg.current_apt].runways.front();
  flt[0].lat_deg = static_cast<float>(rwy.ctr_lat);
  flt[0].lon_deg = static_cast<float>(rwy.ctr_lon);
}

}  // namespace

UTL_stat g_big_earth("geoid/extended_dsfs", stat_control, 0.0f);

void force_reload_degs() { geoid.set_geoid_to_planet(planet_earth, 0); }

void UTL_geoid::set_geoid_to_planet(int planet_index, int nav)
{
  planet = planet_index;
  if (planet != planet_earth && planet != planet_mars) {
    MACIBM_alert(0, "What planet is this?", "", "", "", t_exit);
    return;
  }
  // The record is one for the program, not one per frame: a second frame asking for the loaded
  // planet would leave here without radius or size.
  if (planet == planet_loaded_var) return;
  planet_loaded_var = planet;

  const planet_model& model = planet_models[planet];
  radius = model.radius;
  gm = model.gm;
  // Earth gives 60 nautical miles and 111,120 m per degree; Mars, with its smaller radius, about
  // 31.95 and 59,169 m.
  nm_per_deg = static_cast<float>(geoid_nm_per_deg * radius / geoid_reference_radius);
  mtr_per_deg = nm_per_deg * static_cast<float>(geoid_mtr_per_nm);
  deg_per_mtr = 1.0f / mtr_per_deg;

  if (!APP_geoid_follows_aircraft()) {
    width = height = 1;
    return;
  }
  indi.baro_set_in_hg_pilot = model.baro_in_hg;
  indi.baro_set_in_hg_copilot = model.baro_in_hg;
  if (nav) read_planet_nav();
  // Comes after the navigation read, so that the position is taken from the airports then in the
  // table.
  place_aircraft_at_current_airport();

  wxr_region_master_reference.wxr_regen_all = 1;
  wxr_region_master_reference.wxr_changed = 1;

  const bool big = g_big_earth.value != 0.0f;
  // Only the size changes here; the edges and local limits follow when place_center next runs.
  width = big ? model.region_w_big : model.region_w;
  height = big ? model.region_h_big : model.region_h;

  skyc.conditions_init();

  for (int i = 0; i < model.image_count; ++i) {
    const planet_image& image = model.images[i];
    tman.load_texture(image.fail_mode, image.slot, image.flags, tex_load_now, bmp_path + image.file);
  }
}
