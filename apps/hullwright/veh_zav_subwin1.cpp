#include "hwr_acf_io.h"
#include "hwr_body_editor.h"
#include "hwr_param_frame.h"
#include "hwr_param_screens.h"
#include "hwr_settings.h"
#include "ogl/ogl_back_tex.h"
#include "shell/shell_globals.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {
constexpr int closable = 1;
constexpr int body_only = 24;
constexpr int weapon_geometry_window = 909, weapon_body_tab = 2;

// The tabbed body windows: each tab edits one body, absent or not.
void body_screen(veh_class& acf, int window_id, int tab)
{
  const int first = window_id == 613 ? 57 : window_id == 615 ? 77 : 85;
  const int index = first + tab;
  if (tab < 0 || index >= static_cast<int>(acf.part.size())) return;
  BODY_update(acf.part[static_cast<std::size_t>(index)], index, tab_dy);
}
}  // namespace

// The frame of every parameter screen: a click in an open window marks the
// design changed, the window body and its tabs are drawn, the screens of
// this set are drawn and every window goes on to the second set.
void veh_class::veh_zav_subwin1()
{
  const int id = wins.cur_win;
  // A click on the weapon's own screen changes the weapon, not the design.
  if (mnw.mouse_went_down && id > 0) {
    if (id == weapon_geometry_window)
      hwr_stg.wpn_changed = 1;
    else
      needs_save = 1;
  }

  OGL_plot_back_col();
  BTN_fillwin(closable, body_only);
  HWR_draw_tab_bar(id);

  const int* cur = HWR_cur_tab(id);
  const int tab = cur ? *cur : 0;
  switch (id) {
    case 600: HWR_viewpoint_screen(*this, tab); break;
    case 601: HWR_limits_screen(*this, tab); break;
    case 605: HWR_engines_screen(*this, tab); break;
    case 606: HWR_systems_screen(*this, tab); break;
    case 608:
    case 609:
    case 610: HWR_wings_screen(*this, id, tab); break;
    case 613:
    case 615:
    case 616: body_screen(*this, id, tab); break;
    default: break;
  }
  // The weapon's shape is edited on its own body record.
  if (id == weapon_geometry_window && tab == weapon_body_tab && wpn.size() > hwr_edited_weapon)
    BODY_update(wpn[hwr_edited_weapon].body, hwr_edited_weapon, tab_dy);
  veh_zav_subwin2();
}
