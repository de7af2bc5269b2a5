#include <string>

#include "hwr_acf_io.h"
#include "hwr_command_actions.h"
#include "hwr_settings.h"
#include "hwr_undo.h"
#include "input/keys.h"
#include "shell/about_box.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "ui/btn_livery.h"
#include "ui/btn_opensave.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int aircraft_file_type = 3;
constexpr int first_screen = 600, last_screen = 912, keys_screen = 1528;
constexpr int menu_about = 0, menu_open = 301, menu_livery = 302, menu_save = 303, menu_quit = 306;
constexpr int menu_move_cons = 1512;

// Menu items that run one of the editor's commands once.
struct command_item {
  int id;
  int command;
};
constexpr command_item kCommandItems[] = {
    {1200, 24}, {1201, 25}, {1202, 26}, {1203, 28}, {1204, 29}, {1206, 20}, {1207, 21}, {1208, 22}, {1209, 23},
    {1211, 4},  {1212, 5},  {1213, 6},  {1214, 7},  {1216, 12}, {1217, 13}, {1218, 14}, {1219, 15}, {1221, 10},
    {1222, 11}, {1224, 18}, {1225, 19}, {1500, 37}, {1501, 38}, {1502, 39}, {1503, 40}, {1504, 41}, {1506, 42},
    {1507, 43}, {1508, 44}, {1509, 45}, {1510, 46}, {1513, 33}, {1514, 34}, {1516, 35}, {1517, 36},
};

// Items that show the key of a command as their shortcut.
constexpr command_item kShortcutItems[] = {
    {303, 32},  {1206, 20}, {1207, 21}, {1208, 22}, {1209, 23}, {1211, 4},  {1212, 5},  {1213, 6},  {1214, 7},
    {1216, 12}, {1217, 13}, {1218, 14}, {1219, 15}, {1221, 10}, {1222, 11}, {1224, 18}, {1225, 19}, {1500, 37},
    {1501, 38}, {1502, 39}, {1503, 40}, {1504, 41}, {1506, 42}, {1507, 43}, {1508, 44}, {1509, 45}, {1510, 46},
    {1513, 33}, {1514, 34}, {1516, 35}, {1517, 36}, {1526, 30}, {1527, 31},
};

void open_aircraft()
{
  if (BTN_opensave(opensave_open, aircraft_file_type, veh[0].acf_path_rel) != 0) read_acf(1);
}

}  // namespace

void APP_handlemenu(int id)
{
  g_last_menu_id = id;
  if (id == menu_about) MACIBM_about();
  if (id == menu_open) open_aircraft();
  if (id == menu_livery) BTN_select_livery();
  if (id == menu_save) veh[0].IO_veh(1);
  if (id == menu_quit) app_done = 1;
  if (id >= first_screen && id <= last_screen) {
    UNDO_PurgeUndo();
    wins.start_win(id);
  }
  if (id == keys_screen) wins.start_win(keys_screen);
  if (id == menu_move_cons) hwr_stg.move_cons = hwr_stg.move_cons == 0 ? 1 : 0;
  for (const command_item& c : kCommandItems)
    if (c.id == id) HWR_run_command_once(c.command);
}

// No item shows a check mark; the command items show their keys.
void mbar_class::mbar_get_check_cmnd(int menu, int item, int*, std::string* shortcut)
{
  if (menu < 0 || menu >= static_cast<int>(menus.size()) || item < 0 ||
      item >= static_cast<int>(menus[menu].items.size()))
    return;
  const int id = menus[menu].items[item].id;
  for (const command_item& c : kShortcutItems)
    if (c.id == id && shortcut != nullptr) *shortcut = keys.get_key_for_cmnd(c.command);
}
