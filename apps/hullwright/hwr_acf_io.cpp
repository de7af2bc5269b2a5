#include "hwr_acf_io.h"

#include <utility>

#include "fm/flt.h"
#include "hwr_new_aircraft.h"
#include "hwr_settings.h"
#include "panel_editor/zav_panel_globals.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "ui/btn_opensave.h"
#include "hwr_path_fits.h"
#include "veh/veh.h"

namespace {

constexpr int aircraft_file_type = 3;
constexpr const char* untitled = "Untitled.acf";

hwr_save_question& question()
{
  static hwr_save_question ask;
  return ask;
}

int ask(const std::string& what)
{
  if (question()) return question()(what);
  return MACIBM_nuke_alert(what, 1);
}

void link_design()
{
  veh[0].slot = 0;
  veh[0].is_user_acf = 1;
  veh[0].flt_link = &flt[0];
  flt[0].veh_link = &veh[0];
}

// What a design needs around it once it is in slot 0.
void settle_read_design()
{
  veh_class& design = veh[0];
  for (int& hidden : hwr_stg.hide_obj) hidden = 0;
  design.load_airfoils();
  design.build_veh_geo(1, 0, 0);
  // Every instrument's overlays, into its own record of the panel context.
  design.init_overlays(nullptr, nullptr, nullptr, nullptr, 0, 0);
  design.needs_save = 0;
}

}  // namespace

void HWR_set_save_question(hwr_save_question q) { question() = std::move(q); }

int read_acf(int flag)
{
  const std::string path = veh[0].acf_path_rel;
  // Read into scratch so that a file that cannot be read leaves the
  // design that was open untouched.
  veh_class scratch;
  scratch.slot = 0;
  scratch.is_user_acf = 1;
  scratch.acf_path_rel = path;
  if (path.empty() || scratch.IO_veh(0) == 0) {
    if (flag != 0) {
      MACIBM_alert(0, "I could not open this airplane!", path, "Perhaps it is an old version?", "", t_warn);
      return 0;
    }
    veh[0].init_veh();
    // The new design stays in the folder of the one that is gone, so the
    // file dialogs open where the user last worked.
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) veh[0].acf_path_rel = path.substr(0, slash + 1) + untitled;
    return 0;
  }
  veh[0] = std::move(scratch);
  link_design();
  settle_read_design();
  pnl_open_aircraft_panel();
  xer_write("Hullwright opened " + path + "\n");
  return 1;
}

std::string HWR_acf_save_path(std::string path)
{
  if (path.size() > 4 && path[path.size() - 4] == '.') path.resize(path.size() - 4);
  return path + ".acf";
}

int write_acf(int flag)
{
  veh_class& design = veh[0];
  // A new design's first Save asks for a name rather than writing
  // "Untitled.acf" over whatever has that name.
  const std::string& p = design.acf_path_rel;
  const std::size_t slash = p.rfind('/');
  const bool untitled_design = p.empty() || p.substr(slash == std::string::npos ? 0 : slash + 1) == untitled;
  if (flag != 0 || untitled_design) {
    std::string chosen = design.acf_path_rel;
    if (BTN_opensave(opensave_save, aircraft_file_type, chosen) == 0) return 0;
    design.acf_path_rel = chosen;
  }
  const std::string target = HWR_acf_save_path(design.acf_path_rel);
  if (!HWR_path_fits(target)) return 0;
  design.acf_path_rel = target;
  if (!design.write_veh()) return 0;
  design.needs_save = 0;
  return 1;
}

int check_acf_save()
{
  veh_class& design = veh[0];
  if (design.needs_save == 0) return 1;
  const int answer = ask(design.acf_path_rel);
  if (answer == 1) return write_acf(0) != 0 ? 1 : 0;
  return answer == 2 ? 1 : 0;
}

int check_wpn_save()
{
  if (hwr_stg.wpn_changed == 0) return 1;
  const int answer = ask(hwr_stg.weapon_path);
  if (answer == 1) {
    wpn_class& weapon = veh[0].wpn[hwr_edited_weapon];
    // A weapon that could not be written stops what asked, like a failed
    // aircraft save, so nothing unsaved is lost.
    if (weapon.IO_wpn(1, 0, hwr_edited_weapon, hwr_stg.weapon_path, 1) == 0) {
      MACIBM_alert(0, "I could not save this weapon!", hwr_stg.weapon_path, "", "", t_warn);
      return 0;
    }
    hwr_stg.wpn_changed = 0;
    return 1;
  }
  return answer == 2 ? 1 : 0;
}
