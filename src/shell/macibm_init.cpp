/*
 * Brings the program up in one fixed order: log and install folder first, then preferences, window
 * and GL, tables and textures, the start-up picture, and last the language, plug-ins, objects and
 * sound. APP_startup_parts decides whether the optional stages run. Later stages rely on what
 * earlier ones left behind, so moving a call can break one further down.
 */
#include "shell/macibm_init.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <iomanip>

#include "files/case_sensitivity.h"
#include "input/keys.h"
#include "obj/obj_init.h"
#include "ogl/gl_ext.h"
#include "ogl/ogl_viewport.h"
#include "plugins/zvpm_loader.h"
#include "prefs/pref_class.h"
#include "render/reno.h"
#include "shell/app_path.h"
#include "shell/app_startup.h"
#include "shell/cons.h"
#include "shell/fixed_tables.h"
#include "shell/full_screen.h"
#include "shell/install_registry.h"
#include "shell/interface_textures.h"
#include "shell/lang_menus.h"
#include "shell/language_settle.h"
#include "shell/log_header.h"
#include "shell/shell_globals.h"
#include "shell/show_init.h"
#include "shell/thread_wrapper.h"
#include "sound/soun.h"
#include "tex/tman.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "utl/cmdline.h"
#include "utl/debug_log.h"
#include "utl/debug_support.h"
#include "utl/profiler.h"
#include "utl/remote_cmd.h"
#include "utl/stats.h"
#include "utl/translate_lang.h"
#include "utl/xmap.h"
#include "veh/veh_slots.h"

namespace {

void open_output_files()
{
  // The names are relative, so the files land in the working directory, and trunc drops what an
  // earlier run wrote there.
  for (auto [stream, name] : {std::pair{&dat, "Data.txt"}, {&cyc, "Cycle Dump.txt"}}) {
    stream->open(name, std::ios::out | std::ios::trunc);
    *stream << std::fixed;
  }
  xer.open("Log.txt", std::ios::out | std::ios::trunc);
  xer << std::fixed;
}

void enter_install_folder()
{
  // app_path is expected to end in a separator, which is cut off for chdir: "/opt/z/" becomes
  // "/opt/z".
  MACIBM_set_app_path(&app_path, 0);
  // On failure relative paths resolve against the folder we were started in.
  if (!app_path.empty() && chdir(app_path.substr(0, app_path.size() - 1).c_str()) != 0) return;
}

void give_screen_start_values()
{
  wins.win_dx = 1024;
  wins.win_dy = 768;
  reno.rendering_res = 3;
  reno.alias_req = 0;
  mnw.language = -1;
  // Only a first choice: MACIBM_settle_language later checks it against the languages this install
  // offers.
  mnw.language = UTL_get_default_language();
}

void start_plugins()
{
  MACIBM_show_init("Will init plugins.");
  char path[path_buffer_size];
  // C_to_C raises the crash alert instead of overrunning the buffer when app_path does not fit.
  C_to_C(app_path.c_str(), path);
  ZVPInitializePlugins(path);
}

void start_sound_and_speech()
{
  // Both flags take the result of the init call, so sound starts switched on only where it came
  // up; speech below works the same way.
  soun.has_sound = soun.sound_on = soun.SOUND_init();
  soun.has_speech_synth = soun.speech_on = soun.SPEECH_init();
}

}  // namespace

void MACIBM_init(int argc, char** argv)
{
  const app_startup_parts& parts = APP_startup_parts();

  UTL_debug_init();
  zarvex_log_start();
  // Xlib requires this before any other Xlib call in the process, so it stays ahead of everything
  // that opens a display.
  XInitThreads();
  xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
  enter_install_folder();
  // Has to follow the change of folder, which decides where the files go, and precede the next two
  // calls, which write to xer.
  open_output_files();
  MACIBM_register_install(app_path, xer);
  MACIBM_write_log_header(xer, parts.build_name, app_path, g_case_sensitive);
  cmdline.init_unix(argc, argv);
  THREAD_init();
  give_screen_start_values();
  pref.IO_set(pref_screen_res, 0);
  MACIBM_setres(1);
  cons.cons_make(0);
  cons.num_cons(1 + cons.sec_mon_inuse);
  OGL_pix_specs(0);
  glExt.init_extensions();
  reno.reno_init();
  tman.TEX_init();
  THREAD_make_workers();
  if (parts.objects_and_aircraft) veh_make_slots();
  MACIBM_fill_randrat();
  MACIBM_reseed_rand();
  MACIBM_fill_trig_tables();
  MACIBM_load_interface_textures();
  mbar.mbar_nuke_menus(1);
  // With no window chosen the background is the start-up picture, which the
  // progress screens below draw behind their texts.
  wins.start_win(-1);
  OGL_pix_specs(0);
  ogl_inited = 1;
  // Has to run before MACIBM_setupforlang, which loads the menus and translation for whatever
  // mnw.language holds by then.
  MACIBM_settle_language();
  if (parts.plugins_and_sound) start_plugins();
  // The light table's software lights find their data references through
  // the plug-in manager, so it loads first.
  if (parts.objects_and_aircraft) OBJ_init();
  UTL_stat::init_stats();
  UTL_remote_cmd::init_remote_cmds();
  UTL_profiler_init();
  cmdline.set_datarefs();
  keys.keys_io(0);
  MACIBM_setupforlang();
  if (parts.plugins_and_sound) start_sound_and_speech();
  MACIBM_show_init("Starting application.");
}
