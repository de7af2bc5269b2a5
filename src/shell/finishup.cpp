#include "shell/finishup.h"

#include <X11/Xlib.h>

#include "files/fix_file.h"
#include "files/nav_file_io.h"
#include "files/navaid_file.h"
#include "hardware/hardware_out.h"
#include "obj/obj_init.h"
#include "obj/obj_registry.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_host_calls.h"
#include "prefs/pref_app_hooks.h"
#include "render/ren_done.h"
#include "shell/alerts.h"
#include "shell/cons.h"
#include "shell/full_screen.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "tex/tman.h"
#include "tiles/ren_region.h"
#include "utl/cmdline.h"
#include "veh/veh.h"
#include "windows/book.h"

namespace {

constexpr int zvp_event_quitting = 11;
constexpr int nuke_save = 1;

void offer_to_save_nav_edits()
{
  if (stg.navaids_edited && MACIBM_nuke_alert("NAVAID file", 0) == nuke_save) IO_nav(nav_io_write);
  if (stg.fixes_edited && MACIBM_nuke_alert("FIX file", 0) == nuke_save) IO_fix(nav_io_write);
}

// A frame-rate test or a test script must leave the user's files as they were.
void save_settings()
{
  if (cmdline.has_option("--fps_test") || cmdline.has_option("--qa_script")) return;
  ZVPEventHook(zvp_event_quitting, xtim.real_elapsed_time, 0.0f, 0, 0);
  APP_save_preferences();
}

void close_windows()
{
  MACIBM_setres(0);
  if (cons.num_cons(-1) == 2) cons.cons_nuke(1);
  cons.cons_nuke(0);
  if (cons.display) XUngrabKeyboard(cons.display, CurrentTime);
}

}  // namespace

void MACIBM_finishup(int orderly)
{
  // An alert raised while shutting down (the logbook cannot be written,
  // say) ends the program through here again: the shut-down already under
  // way is not started a second time.
  static bool finishing = false;
  if (finishing) return;
  finishing = true;
  struct done_finishing {
    ~done_finishing() { finishing = false; }
  } done;
  book.log_io(1);
  offer_to_save_nav_edits();
  if (orderly) {
    REN_done();
    save_settings();
  }
  for (int slot = 0; slot < static_cast<int>(veh.size()); ++slot) veh[static_cast<std::size_t>(slot)].veh_clear(slot);
  if (orderly) THREAD_shutdown();
  // With no worker left, every tile the region holds, in any state, is
  // freed while the window's context still names its textures; what only
  // the tiles used goes with them.
  if (orderly) {
    master_region.destroy_all_degrees();
    obj_purge_unused();
    tman.purge_unused_texes();
  }
  ZVPShutdownPlugins();
  OBJ_done();
  close_hardware_out();
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    if (cyc.is_open()) cyc.close();
    if (dat.is_open()) dat.close();
  }
  // Only when no worker can still be loading into them, and while the
  // window's GL context still holds their names.
  if (orderly) tman.unload_numbered_textures();
  close_windows();
  if (soun.sound_started) soun.SOUND_done();
  if (soun.speech_started) soun.SPEECH_done();

  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  if (xer.is_open()) xer.close();
}
