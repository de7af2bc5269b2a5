// The screen-resolution file "Zarvex Screen Res.prf", read before the
// window exists.
#include "prefs/pref_app_hooks.h"
#include "prefs/pref_table.h"
#include "prefs/res_tags.h"
#include "prefs/scan_class.h"
#include "render/reno.h"
#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "sound/soun.h"
#include "ui/wins.h"

// Starts as zeros. If the file lacks this program's tag, the windowed size stays 0 by 0 until
// bound_window_size turns it into 1024 by 768.
res_tag res_tags[res_tag_count];

namespace {

constexpr int min_window_size = 600;
constexpr int max_window_size = 9999;
constexpr int default_window_dx = 1024;
constexpr int default_window_dy = 768;
constexpr int second_monitor_consoles = 2;

// Must name the same seven fields as copy_tag_to_window, or a setting would be lost between saving
// and loading.
void copy_window_to_tag(res_tag& t)
{
  t.x_res_wind = wins.win_dx;
  t.y_res_wind = wins.win_dy;
  t.x_res_full = wins.pick_dx;
  t.y_res_full = wins.pick_dy;
  t.hz_full = wins.pick_hz;
  t.bpp_full = wins.pick_bpp;
  t.is_full = wins.full_screen;
}

void copy_tag_to_window(const res_tag& t)
{
  wins.win_dx = t.x_res_wind;
  wins.win_dy = t.y_res_wind;
  wins.pick_dx = t.x_res_full;
  wins.pick_dy = t.y_res_full;
  wins.pick_hz = t.hz_full;
  wins.pick_bpp = t.bpp_full;
  wins.full_screen = t.is_full;
}

// Each side is judged alone, and one out of range goes to its default, not to the nearest limit:
// 500 by 900 becomes 1024 by 900. Both limits, 600 and 9999, are accepted.
void bound_window_size()
{
  if (wins.win_dx < min_window_size || wins.win_dx > max_window_size) wins.win_dx = default_window_dx;
  if (wins.win_dy < min_window_size || wins.win_dy > max_window_size) wins.win_dy = default_window_dy;
}

}  // namespace

// The order of entries matters here, because the steps depend on which keys have already been
// walked.
pref_table pref_screen_res_keys()
{
  pref_table t;
  pref_add_step(t, [](scan_class& s) {
    // Must come before the tag keys, so that their lines carry the present window state. Only this
    // program's tag is refreshed; the others go out with what res_tags holds.
    if (s.mode != scan_write) return;
    copy_window_to_tag(res_tags[APP_window_res_tag()]);
    // Set ahead of the "_prefs_found" entry below, so a written file holds 1 there.
    mnw.prefs_found = 1;
  });
  for (int i = 0; i < res_tag_count; ++i) {
    // The tag ends the key, as in "_x_res_wind_HWR". The sizes of all tags come first, then the
    // modes of all tags in the second loop.
    const std::string tag = res_tag_names[i];
    res_tag& r = res_tags[i];
    t.push_back({"_x_res_wind_" + tag, &r.x_res_wind});
    t.push_back({"_y_res_wind_" + tag, &r.y_res_wind});
    t.push_back({"_x_res_full_" + tag, &r.x_res_full});
    t.push_back({"_y_res_full_" + tag, &r.y_res_full});
  }
  for (int i = 0; i < res_tag_count; ++i) {
    const std::string tag = res_tag_names[i];
    res_tag& r = res_tags[i];
    t.push_back({"_is_full_" + tag, &r.is_full});
    t.push_back({"_bpp_full_" + tag, &r.bpp_full});
    t.push_back({"_hz_full_" + tag, &r.hz_full});
  }
  t.push_back({"_sound_driver", &soun.sound_driver});
  // Whether or not the file held them, this program's values become the window's.
  pref_add_step(t, [](scan_class& s) {
    // Placed after the last tag key, when the values read are complete, and before the size check
    // at the end.
    if (s.mode == scan_read) copy_tag_to_window(res_tags[APP_window_res_tag()]);
  });
  t.push_back({"_use_vsync1", &reno.use_vsync1});
  t.push_back({"_use_vsync2", &reno.use_vsync2});
  t.push_back({"_lang", &mnw.language});
  t.push_back({"_alias_req", &reno.alias_req});
  t.push_back({"_keylist_up", &mnw.keylist_up});
  t.push_back({"_prefs_found", &mnw.prefs_found});
  // Runs in both modes just before its key. A written line therefore holds the present count's
  // result, while a line read replaces it. Only a count of exactly 2 gives 1.
  pref_add_step(t, [](scan_class&) { cons.sec_mon_inuse = cons.num_cons(-1) == second_monitor_consoles ? 1 : 0; });
  t.push_back({"_sec_mon_inuse", &cons.sec_mon_inuse});
  pref_add_step(t, [](scan_class&) { bound_window_size(); });
  return t;
}
