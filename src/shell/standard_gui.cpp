/*
 * Runs once per frame to raise background failures as alerts, poll the update check and draw mouse
 * help and menus over the content. The failure checks are driven by a table of tman member
 * pointers, and the update check keeps its state in function statics, so both can be called every
 * frame without repeating themselves.
 */
#include "shell/standard_gui.h"

#include "net/http.h"
#include "shell/about_box.h"
#include "shell/alerts.h"
#include "shell/app_version.h"
#include "shell/frame_parts.h"
#include "shell/mouse_help.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "shell/update_list.h"
#include "tex/tman.h"
#include "ui/mbar.h"
#include "ui/wins.h"

namespace {

constexpr int update_list_slot = 0;
// Where the texture-failure alerts say they come from.
constexpr const char* alert_site = "GenC/hl_event";

// One kind of texture failure: the query, the call that silences it, and the alert's texts. The
// line is a fixed number handed to the alert, not a position in this source.
struct texture_failure {
  int (tman_class::*has)() const;
  void (tman_class::*mute)();
  int line;
  const char* text1;
  const char* text2;
};

// In this order: scenery before aircraft before the program's own.
const texture_failure texture_failures[] = {
    {&tman_class::has_scene_load_fail, &tman_class::mute_scene_load_fail, 101,
     "Some scenery textures could not be loaded.",
     "This may be an installation problem or you may have a damaged add-on scenery package."},
    {&tman_class::has_plane_load_fail, &tman_class::mute_plane_load_fail, 102,
     "Some textures for the aircraft you selected could not be loaded.",
     "This may be an installation problem or you may have a damaged add-on aircraft package."},
    {&tman_class::has_instl_load_fail, &tman_class::mute_instl_load_fail, 103, "Some textures could not be loaded.",
     "This may be an installation problem.  Run the installer/updater again to get these missing textures."},
};

void report_background_failures()
{
  // Forwarded fatal exceptions and warnings come before the texture alerts. Each texture failure
  // is muted right after its alert, otherwise the same alert would return on the next frame.
  THREAD_check_exception(1);
  for (const texture_failure& f : texture_failures) {
    if (!(tman.*f.has)()) continue;
    __MACIBM_alert(0, f.text1, f.text2, "Please see the log.txt file for a detailed list of missing files.", "",
                   t_warn, alert_site, f.line);
    (tman.*f.mute)();
  }
}

// Polls the download of the server list until it has arrived once; then
// opens the version window when the list offers a newer final version.
void check_for_update()
{
  static int updated = 0;
  static int version_final = -1;
  if (updated) return;
  const std::string local = prefs_path + server_list_name;
  // Any result but http_done leaves the latch clear, so the next frame asks again. Once done, the
  // list is read a single time, even if it proves unreadable.
  if (http.net_check(update_list_slot, ABOUT_update_host(), update_list_path, local) != http_done) return;
  updated = 1;
  if (GUI_list_offers_update(local, version_final)) MACIBM_about();
}

}  // namespace

bool GUI_list_offers_update(const std::string& path, int& version_final)
{
  about_state st;
  // Seeded with the caller's value so that a rejected list hands it back unchanged. The comparison
  // below is strict: a list naming the running version offers nothing.
  st.version_final = version_final;
  update_installer beta, final_inst;
  UPD_read_server_list(path, st, beta, final_inst);
  version_final = st.version_final;
  return version_final > app_version_number;
}

void standard_gui()
{
  if (wins.cur_win == 0) report_background_failures();
  check_for_update();
  if (APP_frame_parts().gui_mouse_help) help.mouse_help_per_wind(wins.cur_win);
  mbar.mbar_draw_menu_bar();
  mbar.mbar_draw_menus();
}
