// Starting a window in the aircraft editor: the mouse help follows it, the
// weapons carried are read again from a weapon file just designed, and
// the parameter screens stand at the left edge of a wide screen.
#include <string>

#include "hwr_settings.h"
#include "hwr_wpn_file.h"
#include "shell/mouse_help.h"
#include "ui/wins_app_hooks.h"
#include "veh/veh.h"

namespace {

constexpr int weapon_geometry_win = 909;
constexpr int attachment_slots = 24;
constexpr int first_panel_view = 602, second_panel_view = 603;
constexpr int first_box = 991;
constexpr float centring_margin = 100.0f;

// The part of a path after its last "/", a final "/" not counting; the
// whole path when it has none.
std::string file_name_of(const std::string& path)
{
  if (path.size() < 2) return path;
  const std::size_t slash = path.rfind('/', path.back() == '/' ? path.size() - 2 : std::string::npos);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The slots that carry the weapon just designed take its new file.
void reload_designed_weapon()
{
  if (veh.empty()) return;
  veh_class& acf = veh[0];
  const std::string name = file_name_of(hwr_stg.weapon_path);
  for (int i = 0; i < attachment_slots && i < static_cast<int>(acf.wpna.size()); ++i)
    if (acf.wpna[static_cast<std::size_t>(i)].v10_att_file_stl == name) HWR_IO_wpn(0, acf, i, name, 0);
}

}  // namespace

void APP_win_changing(int last, int id)
{
  help.mouse_help_per_wind(id);
  if (last == weapon_geometry_win) reload_designed_weapon();
}

bool APP_win_at_left_edge(int id, float screen_w, float win_w)
{
  return id != first_panel_view && id != second_panel_view && id < first_box && screen_w > win_w + centring_margin;
}
