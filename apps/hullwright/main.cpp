/*
 * Starts the editor, handles events until app_done becomes nonzero, which the Quit menu item
 * brings about once unsaved work is dealt with, then shuts down the panel editor and the shell, in
 * that order, and returns 0.
 */
#include "hwr_acf_io.h"
#include "hwr_command_actions.h"
#include "hwr_name_tables.h"
#include "hwr_settings.h"
#include "obj/obj_light_table.h"
#include "panel_editor/zav_panel_main.h"
#include "prefs/pref_class.h"
#include "shell/event_proc.h"
#include "shell/finishup.h"
#include "shell/macibm_init.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"

int main(int argc, char** argv)
{
  HWR_register_command_actions();
  MACIBM_init(argc, argv);
  OBJ_lights_init_from_disk(bmp_path + "world/lites/lights.txt");
  HWR_set_settings_defaults(wins.draw_dx, wins.draw_dy);
  pref.IO_set(pref_main, 0);
  HWR_init_datarefs();
  HWR_init_commands();
  read_acf(0);
  while (!app_done) MACIBM_event_proc();
  PANEL_shutdown();  // its textures go before the texture manager does
  MACIBM_finishup(1);
  return 0;
}
