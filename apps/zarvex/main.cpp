/*
 * Starts the simulator, runs its frames until app_done is set, then stops the threads and
 * finishes. Commands are registered first, init_sim comes before the options are read, and a
 * replay named on the command line starts before the first frame. An exce_class thrown inside the
 * try block is reported there and ends main.
 */
#include "cmnd/builtin_actions.h"
#include "hardware/g1000_link.h"
#include "ogl/ogl_back_tex.h"
#include "shell/event_proc.h"
#include "shell/exce_class.h"
#include "shell/finishup.h"
#include "shell/shell_globals.h"
#include "sim/fps_test.h"
#include "sim/init_sim.h"
#include "sim/load_sitmov.h"
#include "sim/qtim.h"
#include "sim/test_bscript.h"
#include "ui/wins.h"
#include "utl/c_locale.h"
#include "utl/cmdline.h"
#include "utl/dev_console.h"

namespace {

void read_test_options()
{
  if (cmdline.has_option("--qa_script")) bscript.retry(cmdline.get_option("--qa_script"));
  if (cmdline.has_option("--fps_test")) g_fps_test = utl_atoi(cmdline.get_option("--fps_test").c_str());
  if (cmdline.has_option("--fps_test_pics"))
    g_pic_interval = static_cast<float>(utl_atof(cmdline.get_option("--fps_test_pics").c_str()));
}

void start_replay_option()
{
  if (cmdline.has_option("--load_smo")) load_smo_start(cmdline.get_option("--load_smo"));
}

void run_frames()
{
  // app_done is tested at the top, so a pass that sets it still finishes its test steps.
  while (!app_done) {
    MACIBM_event_proc();
    // Zero means no frame-rate test.
    if (g_fps_test != 0) test_fps();
    if (bscript_has_lines()) test_bscript();
  }
}

}  // namespace

int main(int argc, char** argv)
{
  // The simulator's own commands exist before the key bindings are read.
  DebugConsoleRegisterCommand();
  CMND_register_builtin_actions();
  try {
    init_sim(argc, argv);
    wins.cur_win = 0;
    OGL_make_back_tex();
    read_test_options();
    start_replay_option();
    start_g1000_g430_thread();
    run_frames();
  } catch (const exce_class& e) {
    e.Report();
    return 0;
  }
  stop_g1000_g430_thread();
  qtim.mov_stop_thread();
  MACIBM_finishup(1);
  return 0;
}
