#include "sim/init_sim.h"

#include <algorithm>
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

int init_sim_find_apt(const std::string& id)
{
  char key[apt_icao_size - 1] = {};
  std::memcpy(key, id.data(), std::min(id.size(), sizeof key));
  for (size_t i = 0; i < vec_apt.size(); ++i)
    if (std::memcmp(vec_apt[i].icao, key, sizeof key) == 0) return static_cast<int>(i);
  return -1;
}

void init_sim_place_at_start_apt()
{
  const int i = init_sim_find_apt(stls.start_apt);
  if (i < 0) return;
  stg.current_apt = i;
  reset_flt.apt = i;
  reset_flt.init_flt_p_apt(0, stg.start_onramp ? start_kind_ramp : start_kind_runway, i, reset_flt.rwy,
                           reset_flt.backwards, false);
}

void init_sim(int argc, char** argv)
{
  MACIBM_init(argc, argv);
  make_weather_regions();
  show("Will init world rendering.");
  init_world_rendering();
  init_sim_apply_start_options();
  show("Will init net.");
  inet.inet_init();
  show("Will init ATC.");
  ATCInitialize();
  show("Will load your plane.");
  if (!veh.empty()) {
    // No aircraft chosen yet (a first start): the default one, not an
    // alert about an empty path.
    if (veh[0].acf_path_rel.empty()) veh[0].acf_path_rel = acf_path_def;
    veh[0].load_veh(load_kind_user_startup, 0);
  }
  // Flight variables are set up when the aircraft is placed below.
  show("Will init flight vars.");
  show("Will read logbook.");
  book.log_io(0);
  init_sim_place_at_start_apt();
}
