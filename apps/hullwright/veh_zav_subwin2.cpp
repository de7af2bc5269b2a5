#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "input/keys.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "windows/fwin.h"

namespace {

// The windows of this set, in the order they are tested each frame.
enum : int {
  misc_objects_win = 614,
  ctrl_geo_win = 618,
  gear_win = 620,
  wgt_bal_win = 622,
  foils_win = 900,
  vtol_win = 902,
  special_ctrl_win = 903,
  special_equip_win = 904,
  astab_win = 906,
  dflt_wpn_win = 908,
  wpn_geo_win = 909,
  tex_region_win = 911,
  part_visi_win = 912,
  keys_win = 1528,
};

constexpr int astab_pages = 3;

// The control geometry window, by tab; each test reads the tab as the
// previous tab's screen left it.
void ctrl_geo(veh_class& acf)
{
  if (hwr_tab(ctrl_geo_win) == 0) hwr_ctrl_geo_screen(acf);
  if (hwr_tab(ctrl_geo_win) == 1) hwr_ctrl_speed_screen(acf);
  if (hwr_tab(ctrl_geo_win) == 2) hwr_ctrl_trim_screen(acf);
  if (hwr_tab(ctrl_geo_win) == 3)
    for (int i = 0; i < static_cast<int>(acf.sbrk.size()) && i < veh_sbrks; ++i) acf.edit_door(i, acf.sbrk[static_cast<std::size_t>(i)]);
  if (hwr_tab(ctrl_geo_win) == 4) hwr_ctrl_forces_screen(acf);
}

}  // namespace

// Each test reads the window as the previous screen left it, so a screen
// that switched window hands the frame on, never back.
void veh_class::veh_zav_subwin2()
{
  if (wins.cur_win == misc_objects_win) hwr_misc_objects_screen(*this);
  if (wins.cur_win == ctrl_geo_win) ctrl_geo(*this);
  if (wins.cur_win == gear_win) hwr_gear_screen(*this);
  if (wins.cur_win == wgt_bal_win) hwr_wgt_bal_screen(*this);
  if (wins.cur_win == foils_win) hwr_foils_screen(*this);
  if (wins.cur_win == vtol_win) hwr_vtol_screen(*this);
  if (wins.cur_win == special_ctrl_win) hwr_special_ctrl_screen(*this);
  if (wins.cur_win == special_equip_win) hwr_special_equip_screen(*this);
  for (int page = 0; page < astab_pages; ++page)
    if (wins.cur_win == astab_win && hwr_tab(astab_win) == page) fwin.astb_win(page, tab_dy, 0.0f);
  if (wins.cur_win == dflt_wpn_win) hwr_dflt_wpn_screen(*this);
  if (wins.cur_win == wpn_geo_win) hwr_wpn_editor_screen(*this);
  if (wins.cur_win == tex_region_win) hwr_tex_region_screen(*this);
  if (wins.cur_win == part_visi_win) hwr_part_visibility_screen(*this);
  if (wins.cur_win == keys_win) keys.keys_wind(0);
}
