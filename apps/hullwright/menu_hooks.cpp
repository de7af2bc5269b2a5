/*
 * Carries out the editor's menu choices and supplies the shortcut text shown beside them.
 * APP_handlemenu gets an item's id and compares it with the fixed ids, the range of screen ids and
 * a table that maps items to commands. Items that would replace the aircraft or quit first pass
 * through the checks for unsaved work. Replacing the aircraft or opening a screen from the range
 * also empties the undo history.
 */
#include <string>

#include "hwr_acf_io.h"
#include "hwr_batch.h"
#include "hwr_command_actions.h"
#include "hwr_export.h"
#include "hwr_new_aircraft.h"
#include "hwr_settings.h"
#include "hwr_undo.h"
#include "input/keys.h"
#include "shell/about_box.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "ui/btn_livery.h"
#include "ui/btn_opensave.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int aircraft_file_type = 3;
// Ids from 600 to 912 serve both as menu items and as window numbers. The keys screen lies outside
// that range, so it is opened by a line of its own and keeps the undo history.
constexpr int first_screen = 600, last_screen = 912, keys_screen = 1528;
enum : int {
  menu_about = 0, menu_new = 300, menu_open = 301, menu_livery = 302, menu_save = 303, menu_save_as = 304,
  menu_quit = 306, menu_spin_short = 1227, menu_spin_long = 1228, menu_move_cons = 1512, menu_paint_kit = 1518,
  menu_touch_up = 1519, menu_resave_all = 1521, menu_export_obj = 1523, menu_export_parts = 1524,
  menu_metric_refusal = 1530,
};

// Menu items that run one of the editor's commands once.
struct command_item {
  int id;
  int command;
};
// Each pair is a menu item id and a command index: item 1526 runs command 30, which the panel
// editor calls cmnd_undo. The ids here must stay apart from those APP_handlemenu tests itself, or
// one choice would act twice. Items 1200 to 1204 are absent from the shortcut table, while Save,
// 303, appears only there because APP_handlemenu calls write_acf directly.
constexpr command_item kCommandItems[] = {
    {1200, 24}, {1201, 25}, {1202, 26}, {1203, 28}, {1204, 29}, {1206, 20}, {1207, 21}, {1208, 22}, {1209, 23},
    {1211, 4},  {1212, 5},  {1213, 6},  {1214, 7},  {1216, 12}, {1217, 13}, {1218, 14}, {1219, 15}, {1221, 10},
    {1222, 11}, {1224, 18}, {1225, 19}, {1500, 37}, {1501, 38}, {1502, 39}, {1503, 40}, {1504, 41}, {1506, 42},
    {1507, 43}, {1508, 44}, {1509, 45}, {1510, 46}, {1513, 33}, {1514, 34}, {1516, 35}, {1517, 36},
    {1526, 30}, {1527, 31},
};

// Items that show the key of a command as their shortcut.
constexpr command_item kShortcutItems[] = {
    {303, 32},  {1206, 20}, {1207, 21}, {1208, 22}, {1209, 23}, {1211, 4},  {1212, 5},  {1213, 6},  {1214, 7},
    {1216, 12}, {1217, 13}, {1218, 14}, {1219, 15}, {1221, 10}, {1222, 11}, {1224, 18}, {1225, 19}, {1500, 37},
    {1501, 38}, {1502, 39}, {1503, 40}, {1504, 41}, {1506, 42}, {1507, 43}, {1508, 44}, {1509, 45}, {1510, 46},
    {1513, 33}, {1514, 34}, {1516, 35}, {1517, 36}, {1526, 30}, {1527, 31},
};

void info(const char* l1, const char* l2, const char* l3, const char* l4) { MACIBM_alert(0, l1, l2, l3, l4, t_warn); }

// The weapon check runs only if the aircraft check returned nonzero, so a refusal at the first
// ends the matter.
bool nothing_unsaved_lost() { return check_acf_save() != 0 && check_wpn_save() != 0; }

void new_aircraft()
{
  if (!nothing_unsaved_lost()) return;
  veh[0].init_veh();
  for (int& hidden : hwr_stg.hide_obj) hidden = 0;
  // The undo steps belong to the aircraft just replaced and must not be applied to the new one.
  UNDO_PurgeUndo();
}

void open_aircraft()
{
  if (!nothing_unsaved_lost()) return;
  // The dialog works on a copy: a cancelled or failed Open keeps the path.
  const std::string before = veh[0].acf_path_rel;
  std::string chosen = before;
  if (BTN_opensave(opensave_open, aircraft_file_type, chosen) == 0) return;
  // The chosen path has to be in place before read_acf(1) runs. If that returns 0 the old path
  // comes back and the undo history stays, since it is purged only after a successful read.
  veh[0].acf_path_rel = chosen;
  if (read_acf(1) == 0)
    veh[0].acf_path_rel = before;
  else
    UNDO_PurgeUndo();
}

void paint_kit()
{
  info("I shall now create a bitmap in the same folder as this airplane which will contain outlines of the various "
       "parts of this airplane.",
       "You can use these outlines as a nice starting point for the paint job for your airplane. Edit this bitmap in "
       "any graphics program!",
       "The name of the bitmap will be 'aircraft_name_paint.bmp', which Zarvex will use for the paint scheme for the "
       "airplane.",
       "Just remember, if you change the aircraft geometry, then you will need to change your textures to fit the new "
       "shape of the plane!");
  // This call and the one in touch_up differ only in the last two arguments: the second flag asks
  // for the paint outlines, the third for the touch-up of existing textures.
  veh[0].build_veh_geo(0, 1, 0);
}

void touch_up()
{
  info("I shall now touch up the aircraft textures for this aircraft.",
       "I will put the control-surface lines on your existing textures at the perfect places!",
       "I will trim the edges of your current airplane textures perfectly, too.",
       "Re-do this whenever you change your aircraft geometry or control-surface locations or sizes!");
  veh[0].build_veh_geo(0, 0, 1);
}

void export_whole_aircraft()
{
  // Only the request is raised here; this function writes no object file itself.
  hwr_stg.obj_export_active = 1;
  info("OK I will now generate a file called 'aircraft.obj' and drop it in the same folder as Hullwright!",
       "This object is generated from this aircraft.",
       "This object is pretty detailed... it will take a bit of frame-rate to plot it.",
       "For this reason, you may want to reduce detail to use in custom scenery packs where you want airplanes "
       "around the airport.");
}

void export_parts()
{
  // The export runs first, because the failure count read below is about its files.
  veh[0].acf_to_obj(1);
  // A file that could not be written is not passed over in silence.
  if (const int failed = HWR_export_failures(); failed > 0)
    MACIBM_alert(0, "I could not write " + std::to_string(failed) + " of the object files!",
                 "Check that the folder beside the aircraft can be written.", "", "", t_warn);
  info("OK I just generated many files called 'aircraft_partname_.obj' and dropped them in a folder I made in the "
       "same folder as Hullwright!",
       "This objects are generated from the aircraft and their various weapon components as well.",
       "This is the old v-7 OBJ format.", "");
}

void open_window(int id)
{
  // Undo steps do not carry over from one screen to the next.
  UNDO_PurgeUndo();
  wins.start_win(id);
  if (id == 602 || id == 603) set_base_panel();
}

}  // namespace

void APP_handlemenu(int id)
{
  // The id is recorded even when the line below turns the choice away.
  g_last_menu_id = id;
  // The batch re-save runs frames from inside its own menu call.
  if (hwr_stg.batch_running != 0 || veh.empty()) return;
  if (id == menu_about) MACIBM_about();
  if (id == menu_new) new_aircraft();
  if (id == menu_open) open_aircraft();
  if (id == menu_livery) BTN_select_livery();
  // Setting app_done lets the loop in main end after the current event pass, so the shutdown calls
  // there still run.
  if (id == menu_quit && nothing_unsaved_lost()) app_done = 1;
  if (id == menu_save) write_acf(0);
  if (id == menu_save_as) write_acf(1);
  if (id >= first_screen && id <= last_screen) open_window(id);
  if (id == menu_spin_short || id == menu_spin_long) {
    // Starting from 0 makes a repeated choice begin the spin afresh rather than go on from the
    // present angle.
    hwr_stg.spin_angle = 0.0f;
    hwr_stg.spin_target = id == menu_spin_short ? 405.0f : 765.0f;
  }
  if (id == menu_move_cons) hwr_stg.move_cons = hwr_stg.move_cons == 0 ? 1 : 0;
  if (id == menu_paint_kit) paint_kit();
  if (id == menu_touch_up) touch_up();
  if (id == menu_resave_all) batch_update();
  if (id == menu_export_obj) export_whole_aircraft();
  if (id == menu_export_parts) export_parts();
  if (id == keys_screen) wins.start_win(keys_screen);
  // The metric design must never be saved: the item refuses and ends nothing.
  if (id == menu_metric_refusal) info("GET THE FRAK OUT! DO NOT SAVE THE METRIC ACF!", "", "", "");
  // An id that is not in the table runs nothing, so unknown items are ignored.
  for (const command_item& c : kCommandItems)
    if (c.id == id) HWR_run_command_once(c.command);
}

// No item shows a check mark; the command items show their keys.
void mbar_class::mbar_get_check_cmnd(int menu, int item, int*, std::string* shortcut)
{
  // Both indexes are checked before the menus are touched; out of range, the caller's string is
  // left as it was.
  if (menu < 0 || menu >= static_cast<int>(menus.size()) || item < 0 ||
      item >= static_cast<int>(menus[menu].items.size()))
    return;
  const int id = menus[menu].items[item].id;
  // The key is looked up on each call, so a changed binding shows without touching the table. An
  // item with no entry leaves the string unchanged.
  for (const command_item& c : kShortcutItems)
    if (c.id == id && shortcut != nullptr) *shortcut = keys.get_key_for_cmnd(c.command);
}
