/*
 * Routes menu choices to the editor's actions. APP_handlemenu puts New, Open and Quit through the
 * question about unsaved changes before dothing carries them out, while the saves, the batch and
 * the about box run directly. Both paths share stls.afl_path as the current file.
 */
#include <string>

#include "afl_batch.h"
#include "afl_settings.h"
#include "prefs/stls.h"
#include "shell/about_box.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "ui/btn_opensave.h"
#include "ui/mbar.h"

namespace {

constexpr int airfoil_file_type = 4;
constexpr int menu_about = 0, menu_new = 300, menu_open = 301, menu_save = 302, menu_save_as = 303;
constexpr int menu_batch = 305, menu_quit = 307;

void open_airfoil()
{
  if (BTN_opensave(opensave_open, airfoil_file_type, stls.afl_path) == 0) return;
  if (load_foil(stls.afl_path)) {
    // The airfoil now matches its file, so the next New, Open or Quit asks nothing.
    afl_stg.foil_changed = 0;
    return;
  }
  MACIBM_alert(0, "I could not open this airfoil!", stls.afl_path, "It may be an older version than is supported!",
               "Try opening and re-saving this foil with Wingsmith version 7.30 to get it up to the new format. "
               "Version 7.40 and later have dropped support for very old foils!",
               t_exit);
}

}  // namespace

void dothing(int command)
{
  if (command == menu_new) reset_to_default();
  if (command == menu_open) open_airfoil();
  // Ends the event loop in main, which then runs the finishup.
  if (command == menu_quit) app_done = 1;
}

void APP_handlemenu(int id)
{
  g_last_menu_id = id;
  if (id == menu_about) MACIBM_about();
  if (id == menu_new || id == menu_open || id == menu_quit) {
    // Unsaved changes are offered for saving first; Cancel does nothing.
    int answer = 2;
    // With nothing changed the answer stays 2, which goes ahead without saving; 1 saves first.
    if (afl_stg.foil_changed != 0) answer = MACIBM_nuke_alert(stls.afl_path, 1);
    if (answer == 1) save_foil_with_path(stls.afl_path);
    if (answer == 1 || answer == 2) dothing(id);
  }
  if (id == menu_save) save_foil_with_path(stls.afl_path);
  if (id == menu_save_as && BTN_opensave(opensave_save, airfoil_file_type, stls.afl_path) != 0)
    save_foil_with_path(stls.afl_path);
  if (id == menu_batch) batch_update();
}

// No item shows a check mark or a key.
void mbar_class::mbar_get_check_cmnd(int, int, int*, std::string*) {}
