/*
 * Turns a chosen menu item into its action and works out the check marks of the menu bar.
 * APP_handlemenu stores the item id and offers it to the window, command and flag tables in that
 * order; an id that none of them claims goes to the switch in run_own_action. mbar_get_check_cmnd
 * goes from a menu position to the same ids and derives the mark from the view in force, the
 * console flag or the checklist state.
 */
#include <cstdint>
#include <string>

#include "cmnd/cmnd.h"
#include "cmnd/cmnd_keystroke.h"
#include "files/nearest_apt.h"
#include "fm/flt.h"
#include "prefs/pref_class.h"
#include "shell/about_box.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "sim/chec.h"
#include "sim/load_sitmov.h"
#include "sim/random_position.h"
#include "sim/xtim.h"
#include "tiles/ren_region.h"
#include "ui/btn_livery.h"
#include "ui/btn_opensave.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "utl/dev_console.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "windows/fwin.h"

namespace {

// Menu items that open an auxiliary window.
struct window_item {
  int id;
  int window;
};
// The second number is the window's number in the window table: item 306 starts window 12, the
// Flight Data Recorder. Windows 1 to 21 appear once each.
constexpr window_item kWindowItems[] = {
    {1, 18},    {3, 17},    {5, 21},    {306, 12},  {310, 11},  {602, 20},  {604, 6},
    {605, 7},   {606, 8},   {900, 1},   {901, 15},  {902, 16},  {1200, 4},  {1201, 5},
    {1500, 2},  {1501, 3},  {1503, 13}, {1504, 10}, {1505, 9},  {1507, 14}, {2112, 19},
};

// Menu items that press a command once.
struct command_item {
  int id;
  const char* path;
};
constexpr command_item kCommandItems[] = {
    {308, "sim/operation/screenshot"},
    {309, "sim/operation/quicktime_record_toggle"},
    {312, "sim/operation/quit"},
    {611, "sim/flight_controls/smoke_toggle"},
    {612, "sim/view/3d_path_toggle"},
    {613, "sim/view/3d_path_reset"},
    {615, "sim/replay/replay_toggle"},
    {1800, "sim/view/forward_with_panel"},
    {1801, "sim/view/forward_with_hud"},
    {1802, "sim/view/forward_with_nothing"},
    {1804, "sim/view/3d_cockpit_cmnd_look"},
    {1805, "sim/view/3d_cockpit_mouse_look"},
    {1807, "sim/view/ridealong"},
    {1808, "sim/view/chase"},
    {1809, "sim/view/circle"},
    {1810, "sim/view/still_spot"},
    {1811, "sim/view/linear_spot"},
    {1813, "sim/view/tower"},
    {1814, "sim/view/runway"},
    {1815, "sim/view/track_weapon"},
    {1816, "sim/view/free_camera"},
    {1818, "sim/general/left"},
    {1819, "sim/general/right"},
    {1820, "sim/general/up"},
    {1821, "sim/general/down"},
    {1822, "sim/general/forward"},
    {1823, "sim/general/backward"},
    {1825, "sim/general/rot_left"},
    {1826, "sim/general/rot_right"},
    {1827, "sim/general/rot_up"},
    {1828, "sim/general/rot_down"},
    {1829, "sim/general/zoom_in"},
    {1830, "sim/general/zoom_out"},
    {1832, "sim/view/cinema_verite"},
    {1833, "sim/view/sunglasses"},
    {1834, "sim/view/night_vision"},
    {2100, "sim/operation/stab_deriv_pitch"},
    {2101, "sim/operation/stab_deriv_heading"},
    {2103, "sim/view/show_physics_model"},
    {2104, "sim/operation/cycle_dump"},
    {2107, "sim/operation/text_file_toggle"},
    {2110, "sim/operation/checklist_toggle"},
};

// Menu items that flip an on-off flag: 0 becomes 1, anything else 0.
struct flag_item {
  int id;
  std::int32_t* flag;
};
// The entries are addresses, so a toggle writes straight into stg or fwin. Items 2113 to 2120 map
// to fwin.open[id - 2113]; item 2116 flips open[3].
const flag_item kFlagItems[] = {
    {608, &stg.ai_flies_aircraft}, {609, &stg.auto_view_change}, {2113, &fwin.open[0]},
    {2114, &fwin.open[1]},         {2115, &fwin.open[2]},        {2116, &fwin.open[3]},
    {2117, &fwin.open[4]},         {2118, &fwin.open[5]},        {2119, &fwin.open[6]},
    {2120, &fwin.open[7]},
};
constexpr int dev_console_item = 2121;

// The open/save dialog's file types and the reader's input/output types.
struct file_kind {
  int file_type;
  int io_type;
};
constexpr file_kind situation_kind{9, pref_situation};
constexpr file_kind movie_kind{10, pref_replay};
constexpr int aircraft_file_type = 3;
constexpr int load_kind_user = 8;

constexpr int menu_about = 0;
constexpr int menu_save_situation = 300;
constexpr int menu_save_movie = 303;
constexpr int menu_open_aircraft = 600;
constexpr int menu_livery = 601;
constexpr int menu_random_position = 904;
// Items 2107 and 2110 are also in kCommandItems, which handles their clicks; these two names serve
// the check marks.
constexpr int menu_text_file_toggle = 2107;
constexpr int menu_checklist_toggle = 2110;

void save_file(file_kind kind)
{
  std::string path;
  if (BTN_opensave(opensave_save, kind.file_type, path) == 0) return;
  // The writer reports its own failures.
  pref.IO_sta(kind.io_type, 1, path.c_str());
}

void load_file(int id, file_kind kind)
{
  std::string path;
  if (BTN_opensave(opensave_open, kind.file_type, path) == 0) return;
  // A zero result returns after the alert, so the clock and scenery steps below follow a
  // successful load.
  if (load_sitmov(id, kind.io_type, path) == 0) {
    MACIBM_alert(0, "This movie or situation is the wrong file format for this version of Zarvex!",
                 "The file format of Zarvex changes from time to time as new features are added, and this "
                 "movie or situation was probably created with an older format.",
                 "I cannot open this movie or situation.", path, t_warn);
    return;
  }
  xtim.total_flight_time = 0.0f;
  find_apt_lcl(1);
  // This reads the position of flt[0] at the time of the call, so it has to stay after the load.
  master_region.reg_preload_all(static_cast<float>(flt[0].local_x), static_cast<float>(flt[0].local_z), 0);
}

void open_aircraft()
{
  // The dialog is handed veh[0].acf_path_rel itself, and load_veh takes the path from there; it
  // has no path argument.
  if (BTN_opensave(opensave_open, aircraft_file_type, veh[0].acf_path_rel) != 0) veh[0].load_veh(load_kind_user, 0);
}

bool open_window(int id)
{
  for (const window_item& w : kWindowItems)
    if (w.id == id) {
      wins.start_win(w.window);
      return true;
    }
  return false;
}

// Gives true for a listed id even if its path is unknown, so APP_handlemenu stops there and tries
// nothing else.
bool press_command(int id)
{
  for (const command_item& c : kCommandItems)
    if (c.id == id) {
      // An unknown path has index 0, "no such command": nothing to press.
      if (const int32_t index = cmnd.get_cmnd_by_name(c.path)) CMND_press_once(index);
      return true;
    }
  return false;
}

bool toggle_flag(int id)
{
  for (const flag_item& f : kFlagItems)
    if (f.id == id) {
      *f.flag = *f.flag == 0 ? 1 : 0;
      return true;
    }
  if (id == dev_console_item) {
    gShowDevCon = !gShowDevCon;
    return true;
  }
  return false;
}

void run_own_action(int id)
{
  // Reached by ids that no table holds; one that has no case here either is dropped without a
  // message.
  switch (id) {
    case menu_about: MACIBM_about(); break;
    case menu_save_situation: save_file(situation_kind); break;
    case menu_load_situation: load_file(id, situation_kind); break;
    case menu_save_movie: save_file(movie_kind); break;
    case menu_load_movie: load_file(id, movie_kind); break;
    case menu_open_aircraft: open_aircraft(); break;
    case menu_livery: BTN_select_livery(); break;
    case menu_random_position: place_user_at_random_position(); break;
    case chec_text_file:
    case chec_checklist: chec.grab_list(id); break;
    default: break;
  }
}

}  // namespace

void APP_handlemenu(int id)
{
  g_last_menu_id = id;
  // The || stops at the first table that claims the id. Item 611 fails in open_window, presses
  // smoke_toggle in press_command, and toggle_flag is not called.
  if (open_window(id) || press_command(id) || toggle_flag(id)) return;
  run_own_action(id);
}

namespace {

// The view items are checked while their view is the one in force.
struct view_item {
  int id;
  int view_type;
};
// The ids repeat those of the view commands in kCommandItems and must stay in step with them: item
// 1808 presses the chase view and is checked while zoom.view_type is 17.
constexpr view_item kViewItems[] = {
    {1800, 0},  {1801, 12}, {1802, 13}, {1804, 14}, {1805, 15}, {1807, 16}, {1808, 17}, {1809, 18},
    {1810, 19}, {1811, 20}, {1813, 21}, {1814, 22}, {1815, 23}, {1816, 24},
};

}  // namespace

void mbar_class::mbar_get_check_cmnd(int menu, int item, int* check, std::string*)
{
  // menu is checked before it indexes menus, and the sizes are cast to int so that the comparison
  // stays signed. A position out of range leaves *check as the caller set it, and so does an id
  // that none of the tests below knows.
  if (menu < 0 || menu >= static_cast<int>(menus.size()) || item < 0 ||
      item >= static_cast<int>(menus[menu].items.size()))
    return;
  const int id = menus[menu].items[item].id;
  for (const view_item& v : kViewItems)
    if (v.id == id) *check = zoom.view_type == v.view_type ? 1 : 0;
  if (id == dev_console_item) *check = gShowDevCon ? 1 : 0;
  // Loaded and shown are both needed: a text that is loaded but hidden gets 0.
  if (id == menu_text_file_toggle) *check = chec.text_loaded && chec.text_shown ? 1 : 0;
  if (id == menu_checklist_toggle) *check = chec.list_loaded && chec.list_shown ? 1 : 0;
}
