#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <string>

#include "failures/fail.h"
#include "fm/flt.h"
#include "placement/veh_load_notice.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "shell/show_init.h"
#include "sim/file_gone.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/debug_log.h"
#include "veh/veh.h"

namespace {

constexpr int zvp_event_plane_will_load = 8;
constexpr double hobbs_most_hours = 1000.0;
constexpr double rand_scale = 1.0 / 2147483648.0;  // 2^-31: rand() as a ratio below 1
constexpr std::size_t report_rule_bytes = 100;

void write_report_head(const std::string& path)
{
  const std::string rule = std::string(report_rule_bytes, static_cast<char>(0xA5)) + "\n";
  cyc << rule << "Simulating " << path << "\n" << rule << "\n"
      << "x location positive aft   x force positive right pitch/alpha pos nose up\n"
      << "y location positive right y force positive up    roll pos right\n"
      << "z location positive up    z force positive aft   yaw/beta pos nose right\n"
      << "\n"
      << "elevator, aileron, spoiler   positive control surface up\n"
      << "rudder                       positive control surface right\n"
      << "drag-yaw                     positive control surface deployed\n"
      << "pitch cyclic prop pitch      positive request nose up\n"
      << "roll  cyclic prop pitch      positive request nose right\n\n";
}

void log_load(int slot, const std::string& path)
{
  xer_write("Loading airplane number " + std::to_string(slot) + " with " + path + ".\n");
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer.flush();
  }
  zarvex_log_write(zarvex_log_info, "ACF", "Loading airplane number %d with %s", slot, path.c_str());
}

void alert_unreadable(const std::string& path)
{
  __MACIBM_alert(wins.cur_win, "I tried to open the following plane, but could not:", path,
                 "This smacks of a corrupted airplane file, or a file that is not REALLY an airplane file, or a "
                 "missing airplane file altogether!",
                 "I will open the default plane now so you can still fly though.", t_warn, "init_zav", 881);
}

void alert_no_default()
{
  __MACIBM_alert(wins.cur_win, "I could not find the default plane:", acf_path_def,
                 "Be sure that path requested above really is available",
                 "If it is not, install the simulator again from its installation medium.", t_exit, "init_zav",
                 889);
}

}  // namespace

int veh_class::load_veh(int start_kind, int skip_known_missing)
{
  std::string requested = acf_path_rel;
  if (skip_known_missing != 0 && file_gone(requested, gone_is_aircraft) != 0) return 0;
  // Reading clears the design, the count with it.
  const int loads = load_count + 1;

  file_gone(requested, gone_clear_weapons);
  if (is_user_acf) ZVPEventHook(zvp_event_plane_will_load, xtim.network_time_sec, 0.0f, slot, 0);
  tman.reset_plane_load_fail();
  soun.SOUND_stop_all();
  stg.num_acf = std::max(stg.num_acf, slot + 1);
  send_acfn_notice(slot, requested);
  fail.fail_reset(slot, 1);
  if (is_user_acf) xtim.hobbs_time = static_cast<float>(std::rand() * rand_scale * hobbs_most_hours * 3600.0);
  ZVPUpdatePlaneNameAndPath(slot, requested);
  acf_path_rel = requested;
  log_load(slot, requested);
  MACIBM_show_init("Loading " + requested + ".");

  // A file that cannot be read, or whose design cannot be flown, gives way
  // to the default aircraft; a request that failed once from a snapshot or a
  // peer is then skipped silently.
  int ok = IO_veh(0) == 1 && design_refused == 0 ? 1 : 0;
  if (ok == 1 && !fly_loaded(start_kind)) ok = 0;
  if (ok == 0) {
    alert_unreadable(requested);
    if (skip_known_missing != 0) file_gone(requested, gone_add_aircraft);
    acf_path_rel = acf_path_def;
    if (IO_veh(0) != 1) alert_no_default();
    fly_loaded(start_kind);
  }
  load_count = loads;
  return ok;
}

bool veh_class::fly_loaded(int start_kind)
{
  if (is_user_acf) write_report_head(acf_path_rel);
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return build_flight_properties(start_kind) == 1;

  // The new design's flight state starts cleared, so that stage 3 sets
  // weights and fuel on a clean record.
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  // The cached position survives the clearing: a placement at the nearest
  // airport (kind 8, the user opening an aircraft) looks from where the
  // aircraft stood, not from 0, 0.
  const float lat = f.lat_deg, lon = f.lon_deg;
  f.flt_clear(slot);
  f.lat_deg = lat;
  f.lon_deg = lon;
  flt_link = &f;
  if (slot == 0)
    f.update_type = 1;
  else if (f.update_type != flt_kind_network)
    f.update_type = 3;
  return build_flight_properties(start_kind) == 1;
}
