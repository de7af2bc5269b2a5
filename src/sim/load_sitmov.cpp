/*
 * Reads a saved situation or movie and moves the simulator to its start. load_sitmov does the
 * reading and load_sitmov_apply the rest, beginning with the recorded samples, because the
 * students' message and the re-centring both use flt[0]. load_smo_start wraps this for a replay
 * named at start-up.
 */
#include "sim/load_sitmov.h"

#include <algorithm>
#include <cstddef>

#include "cmnd/cmnd.h"
#include "cmnd/replay_commands.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "plugins/zvpm_host_calls.h"
#include "prefs/pref_class.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "sim/fps_test.h"
#include "sim/snap.h"
#include "sim/snap_io.h"
#include "utl/geoid.h"

namespace {

// The student machines of this instructor console.
constexpr int first_student = 42;
constexpr int last_student = 61;

constexpr int menu_forward_with_panel = 1800;
constexpr int menu_replay_toggle = 615;

// Each handled aircraft whose recorder holds samples stands at the oldest.
void apply_first_samples()
{
  // Capped at snap_slots so that slot stays a valid index of snap. Slot 0, the user's aircraft, is
  // taken without the occupancy test below.
  const int handled = std::min(ZVPGetNumberPlanesToHandle(stg.num_acf, 0), snap_slots);
  for (int slot = 0; slot < handled; ++slot) {
    if (slot != 0 && !flt_occupied(slot)) continue;
    snap_class& rec = snap[static_cast<std::size_t>(slot)];
    if (rec.size() == 0) continue;
    shot_struct first;
    rec.snap_get(0, first);
    rec.snap_recall(slot, first, first, 0.5f, snap_use_record);
  }
}

}  // namespace

int load_sitmov(int menu_id, int io_type, std::string path)
{
  if (pref.IO_sta(io_type, 0, path.c_str()) == 0) return 0;
  load_sitmov_apply(menu_id);
  return 1;
}

int load_sitmov_apply(int menu_id)
{
  apply_first_samples();
  // With three active students this returns 3, and the re-centring, view change and replay toggle
  // are skipped.
  if (const int told = load_sitmov_tell_students()) return told;
  geoid.check_ref(flt[0].lon_deg, flt[0].lat_deg);
  APP_handlemenu(menu_forward_with_panel);
  if (menu_id == menu_load_movie) APP_handlemenu(menu_replay_toggle);
  return 0;
}

pmap_placement load_sitmov_user_placement()
{
  const flt_class& f = flt[0];
  return {0.0f, f.lon_deg, f.lat_deg, f.ele_mtr, f.psi, f.groundspeed};
}

int load_sitmov_tell_students()
{
  // Encoded once before the loop, so each student gets the same placement.
  const auto payload = pmap_encode(load_sitmov_user_placement());
  int sent = 0;
  for (int c = first_student; c <= last_student; ++c) {
    if (!inet.is_active(c)) continue;
    inet.inet_send(pmap_label, payload.data(), payload.size(), c);
    ++sent;
  }
  return sent;
}

int load_smo_start(const std::string& path)
{
  const int loaded = load_sitmov(menu_load_movie, pref_replay, path);
  if (loaded) {
    mnw.replay_state = cmnd_rep_play_rfwd;
    // A non-zero time switches test_fps from its timed phases to measuring the replay; after a
    // failed load it keeps its earlier value.
    g_has_fps_test_movie = snap[0].snap_hi_time();
  } else {
    xer_write("ERROR: I could not load the situation file: " + path + "\n");
  }
  return loaded;
}
