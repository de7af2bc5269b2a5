// The default weapons window: the 24 hard-points, 12 per tab, each with
// where it sits, what it follows, whether it is internal and the weapon
// file it carries by default, read into its weapon slot when picked.
#include <string>

#include "hwr_compound_widgets.h"
#include "hwr_file_pick.h"
#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "hwr_wpn_file.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"

namespace {

constexpr int box_style = 16;
constexpr int heading_colour = 52;
constexpr int rows = 12;
constexpr int weapon_files = 5;
constexpr int name_chars = 40;

// Where the next weapon chooser opens: the weapon file picked last.
std::string last_wpn_path;

}  // namespace

void hwr_dflt_wpn_screen(veh_class& a)
{
  float wx = 0, wy = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, -1, -1, "", &wx, &wy);
  OGL_string(heading_colour, 40, 580, hwr_tr("longitudinal, lateral, and vertical object attach arm"), 9999,
             charset_prop, just_left);
  OGL_string(heading_colour, 385, 580, hwr_tr("heading, pitch, and roll offsets (deg)"), 9999, charset_prop, just_left);
  const int tab = hwr_tab(908) == 1 ? 1 : 0;
  for (int k = 0; k < rows; ++k) {
    const size_t i = static_cast<size_t>(rows * tab + k);
    if (i >= a.wpna.size() || i >= a.wpn.size()) break;
    const float y = 550.0f - 45.0f * static_cast<float>(k);
    veh_att_class& point = a.wpna[i];
    if (select_v10_att_part(a, y, &point, 0)) {
      a.wpn[i].type = 0;
      a.wpn[i].file_ok = 0;
    }
    BTN_bool(570, y, &point.v10_is_internal, hwr_tr("|internal"), 0);
    const hwr_file_pick pick(last_wpn_path, point.v10_att_file_stl);
    const bool clicked =
        BTN_select_file_stl(660, y, opensave_open, weapon_files, point.v10_att_file_stl, last_wpn_path, name_chars,
                            hwr_tr("{ This is the default weapon for this hard-point. Create any weapons you like in "
                                   "the 'Create Weapons' window and apply them to the aircraft here."),
                            240) != 0;
    if (!pick.picked(clicked, last_wpn_path)) continue;
    // Only the name is stored: the file must be where the aircraft looks.
    if (!hwr_pick_in_folder(last_wpn_path, veh_file_folder(a.acf_path_rel) + "Weapons/", "Weapons/", "weapon file")) {
      point.v10_att_file_stl = pick.name_before;
      continue;
    }
    HWR_IO_wpn(0, a, static_cast<int>(i), point.v10_att_file_stl, 0);
  }
}
