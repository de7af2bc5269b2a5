/*
 * Brings the simulator up in a fixed order and puts the user's aircraft where the flight begins.
 * init_sim applies the command-line overrides early, because the airport search and the aircraft
 * load read the settings they may replace. The airport index found is used twice:
 * init_sim_load_kind_for prepares reset_flt for the load, and init_sim_place_at_start_apt places
 * the aircraft after it. An explicit start position is applied last and so takes the place of the
 * airport.
 */
#include "sim/init_sim.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstring>

#include "apt/apt_tables.h"
#include "atc/atc_init.h"
#include "net/inet.h"
#include "placement/reset_flt.h"
#include "prefs/stls.h"
#include "shell/macibm_init.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "shell/show_init.h"
#include "utl/cmdline.h"
#include "utl/geoid.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "weather/wxr_region.h"
#include "windows/book.h"
#include "world/world_init.h"

namespace {

constexpr int load_kind_user_startup = 8;
constexpr float start_speed_over_stall = 1.5f;
const char* const start_position_option = "--start_lat_lon_ele";

void show(const char* text) { MACIBM_show_init(UTL_translate_string(text, translate_STRING)); }

void make_weather_regions()
{
  wxr_region_create(geoid.planet);
}

}  // namespace

void init_sim_apply_start_options()
{
  if (cmdline.has_option("--load_acf") && !veh.empty()) veh[0].acf_path_rel = cmdline.get_option("--load_acf");
  if (cmdline.has_option("--load_apt")) stls.start_apt = cmdline.get_option("--load_apt");
}

// Compares the whole fixed-width key, padding included, so a short id does not match a longer one
// that begins with it: "S50" becomes S, 5, 0, NUL and misses "S50A". With duplicates the lowest
// index wins.
int init_sim_find_apt(const std::string& id)
{
  char key[apt_icao_size - 1] = {};
  std::memcpy(key, id.data(), std::min(id.size(), sizeof key));
  for (size_t i = 0; i < vec_apt.size(); ++i)
    if (std::memcmp(vec_apt[i].icao, key, sizeof key) == 0) return static_cast<int>(i);
  return -1;
}

int init_sim_start_apt_index()
{
  const int i = init_sim_find_apt(stls.start_apt);
  if (i >= 0) return i;
  const int fallback = init_sim_find_apt(apt_path_def);
  if (fallback >= 0)
    xer_write("The start airport \"" + stls.start_apt + "\" is not in the airport table; starting at the default "
              "airport " + apt_path_def + ".\n");
  else
    xer_write("Neither the start airport \"" + stls.start_apt + "\" nor the default airport " + apt_path_def +
              " is in the airport table.\n");
  return fallback;
}

// Besides choosing the kind, this fills the reset_flt fields that go with it, so it has to run
// before the aircraft loads. An unreadable position falls through to the airport without a message
// here; init_sim_place_at_start_position logs it later.
int init_sim_load_kind_for(int apt_index)
{
  start_position p;
  if (cmdline.has_option(start_position_option) &&
      init_sim_parse_start_position(cmdline.get_option(start_position_option), p)) {
    // The speed follows from the design, which is not loaded yet: the
    // placement after the load sets it.
    reset_flt.lat = static_cast<float>(p.lat);
    reset_flt.lon = static_cast<float>(p.lon);
    reset_flt.ele = static_cast<float>(p.ele_mtr);
    reset_flt.psi = p.psi_true;
    reset_flt.spd = 0.0f;
    return start_lat_lon_ele;
  }
  if (apt_index < 0) return load_kind_user_startup;
  reset_flt.apt = apt_index;
  return stg.start_onramp ? start_kind_ramp : start_kind_runway;
}

void init_sim_place_at_start_apt(int i)
{
  if (i < 0) return;
  stg.current_apt = i;
  reset_flt.apt = i;
  reset_flt.init_flt_p_apt(0, stg.start_onramp ? start_kind_ramp : start_kind_runway, i, reset_flt.rwy,
                           reset_flt.backwards, false);
}

// Writes out only after all checks pass, so on false the caller's values are unchanged.
// "47.45,-122.31,500" fills three values and leaves v[3] at 0, a heading of true north.
bool init_sim_parse_start_position(const std::string& text, start_position& out)
{
  double v[4] = {0.0, 0.0, 0.0, 0.0};
  const char* p = text.data();
  const char* const end = p + text.size();
  int n = 0;
  while (n < 4) {
    // from_chars reads the C locale's numbers whatever the user's locale.
    const auto [next, err] = std::from_chars(p, end, v[n]);
    // from_chars also accepts "inf" and "nan", and the range checks below do not look at elevation
    // or heading. It skips no blanks either, so a space after a comma is rejected.
    if (err != std::errc() || !std::isfinite(v[n])) return false;
    ++n;
    p = next;
    if (p == end) break;
    if (*p != ',') return false;
    ++p;
  }
  // A fifth value leaves p short of the end; fewer than three values lack the elevation.
  if (p != end || n < 3) return false;
  if (v[0] < -90.0 || v[0] > 90.0 || v[1] < -180.0 || v[1] > 180.0) return false;
  out.lat = v[0];
  out.lon = v[1];
  out.ele_mtr = v[2];
  out.psi_true = static_cast<float>(v[3]);
  return true;
}

void init_sim_place_at_start_position()
{
  if (!cmdline.has_option(start_position_option)) return;
  const std::string value = cmdline.get_option(start_position_option);
  start_position p;
  if (!init_sim_parse_start_position(value, p)) {
    xer_write(std::string(start_position_option) + ": cannot read the position \"" + value +
              "\"; wanted latitude,longitude,elevation[,heading]\n");
    return;
  }
  // Reads the stall speed of the loaded design, so it must follow load_veh: an acf_est_Vs of 40
  // gives 60.
  const float speed = veh.empty() ? 0.0f : start_speed_over_stall * veh[0].acf_est_Vs;
  reset_flt.init_flt_p_latlonele(0, p.lat, p.lon, p.ele_mtr, p.psi_true, speed, false);
}

void init_sim(int argc, char** argv)
{
  MACIBM_init(argc, argv);
  make_weather_regions();
  show("Will init world rendering.");
  init_world_rendering();
  init_sim_apply_start_options();
  const int start_apt = init_sim_start_apt_index();
  show("Will init net.");
  inet.inet_init();
  show("Will init ATC.");
  ATCInitialize();
  show("Will load your plane.");
  if (!veh.empty()) {
    // No aircraft chosen yet (a first start): the default one, not an
    // alert about an empty path.
    if (veh[0].acf_path_rel.empty()) veh[0].acf_path_rel = acf_path_def;
    // The kind is worked out before load_veh is entered, so reset_flt is already filled when the
    // load starts.
    veh[0].load_veh(init_sim_load_kind_for(start_apt), 0);
  }
  // Flight variables are set up when the aircraft is placed below.
  show("Will init flight vars.");
  show("Will read logbook.");
  book.log_io(0);
  init_sim_place_at_start_apt(start_apt);
  init_sim_place_at_start_position();
}
