/*
 * Binds view commands to the zoom manager by index range and map commands by path. Map actions
 * open the map window through the menu handler, after choosing a tab where one is named.
 */
#include <cstdint>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/press_families.h"
#include "sim/app_handlemenu.h"
#include "ui/wins.h"
#include "views/pmap.h"
#include "views/zoom.h"

namespace {

// "sim/view/free_camera" to "sim/view/instrument_descriptions_toggle": the
// view manager tells them apart by index.
constexpr int32_t view_first = 275;
constexpr int32_t view_last = 305;
constexpr int32_t view_hold_angle = 289;  // "sim/view/3d_cockpit_hold_angle"

constexpr int map_window = 15;
constexpr int menu_local_map = 901;

struct map_kind_rec {
  const char* path;
  int kind;
};
constexpr map_kind_rec map_kinds[] = {
    {"sim/map/show_low_enroute", 1},
    {"sim/map/show_high_enroute", 2},
    {"sim/map/show_sectional", 3},
    {"sim/map/show_textured", 4},
};

}  // namespace

void CMND_register_press_view_map()
{
  for (int32_t cmd = view_first; cmd <= view_last; ++cmd) cmnd.set_press(cmd, [cmd] { zoom.poke_zoom(cmd, 0); });
  // Registered after the loop, whose range also covers 289. The flag is set last, so it is 1
  // whatever poke_zoom leaves there.
  cmnd.set_press(view_hold_angle, [] {
    zoom.poke_zoom(view_hold_angle, 0);
    zoom.hold_angle = 1;
  });

  cmnd.set_press(CMND_builtin_index("sim/map/show_current"), [] {
    if (wins.cur_win == map_window)
      wins.start_win(0);
    else
      APP_handlemenu(menu_local_map);
  });
  for (const map_kind_rec& m : map_kinds)
    cmnd.set_press(CMND_builtin_index(m.path), [kind = m.kind] {
      // The tab is chosen before the window opens. Unlike show_current, these commands do not
      // close an open map.
      pmap.mapW_tab = kind;
      APP_handlemenu(menu_local_map);
    });
}
