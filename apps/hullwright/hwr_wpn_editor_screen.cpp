// The weapon editor: the working weapon (slot 24) of the design, its file
// (new, save as, save, load), its object, its kind with the fields that kind
// uses, its fin sets, and its thrust phases and guidance.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "hwr_acf_io.h"
#include "hwr_file_pick.h"
#include "hwr_new_aircraft.h"
#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "hwr_wpn_file.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "tex/tex_load_modes.h"
#include "ui/btn_frame.h"
#include "ui/btn_number.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_push.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"

namespace {

// Edits one weapon slot of the design in place. The general tab runs the file panel first, then
// the choice of kind, then the fields and fins that kind calls for, so a weapon just loaded is
// shown by its own kind in the same pass. The weapon path in the settings, the chooser folders and
// the held object outlast a pass; the new, load, pick and clear steps each update the held object
// along with the weapon. The second tab covers thrust phases and guidance and does not look at the
// kind.
constexpr int box_style = 16;
constexpr int file_panel_style = 9;
constexpr int file_name_colour = 54;
constexpr int weapon_files = 5;
constexpr int airfoil_files = 4;
constexpr int object_files = 7;
constexpr int name_chars = 40;
constexpr int obj_tex_flags = 131072;

// The folders the choosers last opened in, for the whole run.
std::string full_string_path;
std::string last_wpn_afl_path;

// The object picked for the working weapon, held while the editor shows it;
// it lives for the whole run, so it is never destroyed after the registry.
obj_ref& picked_obj()
{
  static obj_ref* held = new obj_ref();
  return *held;
}

// Both ends count. Among the kind numbers, 8 to 22 covers missiles and bombs, and 8 to 23 takes in
// the drop tank too.
bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The file name part of the weapon path: after the last '/', where a '/' at
// the very end does not count.
std::string shown_file_name(const std::string& path)
{
  std::string p = path;
  // The size test also keeps back() off an empty string, where calling it is undefined.
  if (p.size() > 2 && p.back() == '/') p.pop_back();
  // "Weapons/gun.wpn" gives "gun.wpn"; "Weapons/" has already lost its slash and gives "Weapons";
  // an empty path gives an empty name.
  const size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string col(const std::string& label, int i, int last)
{
  std::string out;
  // The whole label is translated before label_part gets it, so the translation is looked up by
  // the full text. The first and last columns are marked as such, and a lone column would be both.
  out = label_part(hwr_tr(label), i == 0, i == last);
  return out;
}

void file_panel(veh_class& a)
{
  wpn_class& w = a.wpn[hwr_edited_weapon];
  BTN_frame1(file_panel_style, 150, 640, 220, 0);
  OGL_string(file_name_colour, 46, 636, shown_file_name(hwr_stg.weapon_path), 9999, charset_prop, just_left);
  if (BTN_action(150, 615, 0, 0, 1, hwr_tr("New Weapon"), "-")) {
    set_base_wepn(hwr_edited_weapon);
    picked_obj().reset(nullptr);
  }
  if (BTN_action(150, 590, 0, 0, 1, hwr_tr("Save Weapon As"), "-")) {
    // The chooser works on a copy, so the stored path changes only if it returns true; otherwise
    // the weapon stays tied to its present file.
    std::string path = hwr_stg.weapon_path;
    if (BTN_opensave(opensave_save, weapon_files, path)) {
      hwr_stg.weapon_path = path;
      // The first argument picks the direction: 1 writes the slot to the file, and 0 in the load
      // branch reads it.
      HWR_IO_wpn(1, a, hwr_edited_weapon, hwr_stg.weapon_path, 1);
    }
  }
  if (!hwr_stg.weapon_path.empty() && BTN_action(150, 565, 0, 0, 1, hwr_tr("Save Weapon"), "-"))
    HWR_IO_wpn(1, a, hwr_edited_weapon, hwr_stg.weapon_path, 1);
  if (BTN_action(150, 540, 0, 0, 1, hwr_tr("Load Weapon"), "-")) {
    std::string path = hwr_stg.weapon_path;
    if (BTN_opensave(opensave_open, weapon_files, path)) {
      hwr_stg.weapon_path = path;
      // Must come before the object is looked up, since obj_name has to be the loaded weapon's. A
      // weapon without an object name yields an empty path, which drops the held object instead of
      // keeping the previous weapon's.
      HWR_IO_wpn(0, a, hwr_edited_weapon, hwr_stg.weapon_path, 1);
      // The weapon's object lives beside the weapon file.
      const std::string obj = w.obj_name[0] != '\0' ? veh_companion_path(veh_file_folder(path), w.obj_name) : "";
      picked_obj().reset(obj.empty() ? nullptr : build_obs(obj, obj_tex_flags, tex_load_now, tex_fail_plane, 1));
    }
  }
  // Built before the chooser runs, because the chooser is handed obj_name to fill in: pick keeps
  // the earlier name so that a refused choice can be undone.
  const hwr_file_pick pick(full_string_path, w.obj_name);
  const bool clicked =
      BTN_select_file_chr(86, 500, opensave_open, object_files, w.obj_name, full_string_path, name_chars,
                          hwr_tr("object { This is the object you wish to attach to the weapon. IT MUST LIVE IN THE "
                                 "SAME FOLDER AS THE WEAPON ITSELF... WHATEVER FOLDER THAT MAY BE."),
                          180) != 0;
  // A weapon that has no file path yet accepts an object from whatever folder; once it has one,
  // the folder check applies. On a refusal the old name is put back and the held object is not
  // touched, so the two still agree.
  if (pick.picked(clicked, full_string_path)) {
    // A weapon finds its object beside its own file, by name only.
    if (hwr_stg.weapon_path.empty() ||
        hwr_pick_in_folder(full_string_path, veh_file_folder(hwr_stg.weapon_path), "", "object file"))
      picked_obj().reset(build_obs(full_string_path, obj_tex_flags, tex_load_now, tex_fail_plane, 1));
    else
      std::snprintf(w.obj_name, sizeof w.obj_name, "%s", pick.name_before.c_str());
  }
  if (BTN_action(150, 480, 0, 0, 1, hwr_tr("Clear Weapon Object"), "-")) {
    // An empty first character is what the load branch takes to mean no object.
    w.obj_name[0] = '\0';
    picked_obj().reset(nullptr);
  }
}

struct kind_item {
  int code;
  float y;
  const char* label;
};
// The codes are stored in the weapon and tested as ranges by kind_fields and general_tab, so they
// cannot be renumbered freely: a new missile or bomb needs a code from 8 to 22 to get its centre
// of gravity, weight and warhead fields.
constexpr kind_item kinds[] = {
    {1, 400,
     "|-laser { This is used for mock combat. The laser does not damage, but will indicate a hit, and is perfectly "
     "straight and instantaneous, with no ammo limit."},
    {2, 380,
     "|-death-laser { This is used for actual combat. The death-laser destroys its target, and is perfectly "
     "straight and instantaneous, with no ammo limit."},
    {3, 340, "|-gun { This is a machine-gun."},
    {4, 300,
     "|-rockets (unguided) { This is a rocket-launcher. You design the shape of the launcher here, not the rockets "
     "themselves."},
    {8, 260,
     "|-air-to-air missile: heat-seeking { This is an air-to-air missile, tracking heat of target after fired and "
     "forgotten."},
    {9, 240,
     "|-air-to-air missile: self radar-guide (FAF) { This is an air-to-air missile, tracking radar signature of "
     "target after fired and forgotten."},
    {10, 220,
     "|-air-to-air missile: your radar-guide (no FAF) { This is an air-to-air missile, whose target must remain in "
     "front of the firing aircraft to guide."},
    {14, 180, "|-air-to-ground missile: TV-guided { This is an air-to-ground missile, guided by you from the cockpit."},
    {15, 160, "|-air-to-ground missile: GPS { This is an air-to-ground missile, GPS-guided."},
    {19, 120, "|-air-to-ground bomb: GPS { This is an air-to-ground bomb, GPS-guided."},
    {20, 100, "|-air-to-ground bomb: laser-guided { This is an air-to-ground bomb, laser-guided."},
    {21, 80, "|-air-to-ground bomb: TV-guided { This is an air-to-ground bomb, guided by you from the cockpit."},
    {22, 60, "|-air-to-ground bomb: free-fall { This is an air-to-ground bomb, unguided free-fall."},
    {23, 20,
     "|-drop-tank { This is a drop-able fuel tank, from which fuel will automatically burn before the crafts "
     "internal tanks are tapped."},
};

// Kinds share members with different meanings: total_weapon_mass_max is one round for a gun, one
// rocket for a launcher, the whole missile or bomb, or the full drop tank. Changing the kind
// neither clears nor converts them here, so the same number then stands under another label.
void kind_fields(wpn_class& w)
{
  const std::string att = " { weapon attach-point to the aircraft";
  HWR_xyz(400, 645, &w.body.part_z, 1, hwr_tr("attach point long arm|(--)" + att), 'z', 5, 2);
  HWR_xyz(400, 595, &w.body.part_x, 1, hwr_tr("attach point lat arm |(--)" + att), 'x', 5, 2);
  HWR_xyz(400, 545, &w.body.part_y, 1, hwr_tr("attach point vert arm|(--)" + att), 'y', 5, 2);

  if (in(w.type, 8, 22)) {
    HWR_xyz(610, 645, &w.cgZ, 1, hwr_tr("center of gravity long arm|(--) { center of gravity"), 'z', 5, 2);
    HWR_xyz(610, 595, &w.cgY, 1, hwr_tr("center of gravity vert arm|(--) { center of gravity"), 'y', 5, 2);
  }
  if (w.type == 1 || w.type == 2) {
    HWR_flt(400, 495, &w.las_range, 4, 0, 1,
            hwr_tr("laser range|(ft) { This is how far away the laser will still be detected by the target for the "
                   "hit."));
    HWR_flt(410, 445, &w.conv_range, 4, 0, 1, hwr_tr("convergence range|(ft) { "));
  }
  if (w.type == 3) {
    HWR_flt_range(420, 495, &w.bul_rounds_per_sec, 3, 0, 1, 999, hwr_tr("rounds per second|(/sec) { "));
    HWR_flt(400, 445, &w.bul_rounds_max, 5, 0, 0, hwr_tr("rounds of ammo|(#) { "));
    HWR_flt(410, 395, &w.bul_muzzle_speed, 4, 0, 0, hwr_tr("muzzle speed|(fps) { "));
    // A round's total weight takes in the bullet weight entered below it: a round of 0.25 with a
    // bullet of 0.10 leaves 0.15 for the casing and other expendables.
    hwr_weight(410, 345, &w.total_weapon_mass_max, 4, 3,
               hwr_tr("each round total weight|(--) { This includes the weight of any shell-casings or other "
                      "expendables."));
    hwr_weight(410, 295, &w.fuel_warhead_mass_max, 4, 3,
               hwr_tr("each round bullet weight|(--) { This is strictly the mass that moves forwards out of the "
                      "barrel at the muzzle velocity."));
    HWR_flt(400, 245, &w.bul_area, 5, 3, 0, hwr_tr("each round frontal area|(square inches) { "));
    HWR_flt(410, 195, &w.conv_range, 4, 0, 0, hwr_tr("convergence range|(ft) { "));
    HWR_flt(420, 145, &w.gun_del_psi_deg_max, 3, 0, 1,
            hwr_tr("lateral aim with joystick when armed|(deg, rotated about attach point) { "));
    HWR_flt(420, 95, &w.gun_del_the_deg_max, 3, 0, 1,
            hwr_tr("vertical aim with joystick when armed|(deg, rotated about attach point) { "));
  }
  if (w.type == 4) {
    HWR_flt_range(420, 495, &w.bul_rounds_per_sec, 3, 0, 1, 999, hwr_tr("rockets salvos per second|(#) { "));
    HWR_flt(400, 445, &w.bul_rounds_max, 5, 0, 1, hwr_tr("rockets salvos avail|(#) { "));
    hwr_weight(400, 395, &w.total_weapon_mass_max, 5, 1, hwr_tr("each rocket weight|(--) { "));
    HWR_flt(410, 345, &w.bul_area, 5, 1, 1, hwr_tr("each rocket frontal area|(square inches) { "));
    HWR_flt(410, 295, &w.bul_muzzle_speed, 4, 0, 0, hwr_tr("muzzle speed|(fps) { "));
    HWR_flt(410, 245, &w.conv_range, 4, 0, 1, hwr_tr("convergence range|(ft) { "));
  }
  if (in(w.type, 8, 22)) {
    hwr_weight(380, 495, &w.total_weapon_mass_max, 7, 0, hwr_tr("TOTAL missile/bomb weight|(--) { "));
    hwr_weight(600, 495, &w.fuel_warhead_mass_max, 6, 0, hwr_tr("warhead weight|(--) { "));
    // The stored number is the position in this list, counted from 0, so 2 stands for nuclear. New
    // entries belong at the end if existing weapons are to keep their meaning.
    HWR_textlist(785, 495, &w.warhead_type, hwr_tr("  warhead type { Do you really need an explanation?"),
                 hwr_tr("conventional-napalm-nuclear"));
    hwr_weight(920, 495, &w.added_mass, 5, 1,
               hwr_tr("mounting weight|(--) { For lasers this is the whole weapon, for guns the guns without ammo, "
                      "for bombs and missiles the mounting racks. It is added to the aircraft's weight, and the total "
                      "bullet or bomb weight is added as well."));
    HWR_flt(600, 445, &w.mis_drag_chute_S, 6, 0, 0,
            hwr_tr("drag-chute equiv area|(ft*ft) { This is the equivalent frontal area (Cd = 1.0) of any "
                   "parachutes, speedbrakes, streamers or other devices that deploy to slow the weapon right after "
                   "release."));
  }
  // Here fuel_warhead_mass_max holds fuel, not a warhead: 1200 in total with 1000 of fuel leaves
  // 200 for the empty tank.
  if (w.type == 23) {
    hwr_weight(650, 645, &w.total_weapon_mass_max, 7, 0, hwr_tr("total weight of drop tank and full fuel|(--) { "));
    hwr_weight(650, 595, &w.fuel_warhead_mass_max, 7, 0, hwr_tr("weight of fuel only in the drop tank|(--) { "));
  }
}

void fin_sets(wpn_class& w)
{
  for (int i = 0; i < wpn_fin_pairs; ++i) {
    const float a = 400.0f + 145.0f * static_cast<float>(i);
    const int last = wpn_fin_pairs - 1;
    HWR_xyz(a - 10, 395, &w.fin_long_arm[i], 1, col("fin long arm|(--)", i, last), 'z', 5, 2);
    HWR_xyz(a - 10, 345, &w.fin_root_chord[i], 0, col("fin root, tip chord", i, last), '-', 5, 2);
    HWR_xyz(a + 50, 345, &w.fin_tip_chord[i], 0, col("|(--)", i, last), '-', 5, 2);
    HWR_xyz(a - 10, 295, &w.fin_semilen[i], 0, col("fin semi-length|(--)", i, last), '-', 5, 2);
    HWR_flt_range(a, 245, &w.fin_sweep[i], 3, 1, -90, 90, col("fin sweep|(deg)", i, last));
    HWR_flt_range(a, 195, &w.fin_ctrl_size[i], 3, 2, 0, 1, col("control size, steering deg", i, last));
    HWR_flt_range(a + 50, 195, &w.fin_steer_deg[i], 3, 1, 0, 45, col("|(rat, deg)", i, last));
    if (HWR_flt_range(a, 145, &w.fin_dihed[i][0], 3, 1, -90, 90,
                      col("fin dihedral|(deg) { Enter 90 degrees for 'Vertical Stab' type, with one fin on top, one "
                          "below.",
                          i, last))) {
      // A vertical pair has one fin on top and one below.
      const float d = w.fin_dihed[i][0];
      // The second fin has no dihedral field of its own and follows the first on an edit: 90 gives
      // -90, while 30 gives 30. The half degree of tolerance avoids testing floats for exact
      // equality, so 89.8 also counts as vertical and gives -89.8.
      w.fin_dihed[i][1] = std::fabs(d - 90.0f) < 0.5f ? -d : d;
    }
    BTN_select_file_chr(413 + 25.0f * static_cast<float>(i), 110 - 25.0f * static_cast<float>(i), opensave_open,
                        airfoil_files, w.fin_afl_name[i], last_wpn_afl_path, name_chars,
                        hwr_tr("{ This is the airfoil section the fin uses. The default airfoil is usually adequate. "
                               "The choice decides the cross-section shape and the flight performance."),
                        280);
  }
}

void general_tab(veh_class& a)
{
  float wx1 = 0, wy = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, 270, -1, hwr_tr("WEAPON SPECS"), &wx1, &wy);
  BTN_subwin(tab_dy, box_style, wx1, -1, -1, -1, "", &wx1, &wy);
  file_panel(a);
  wpn_class& w = a.wpn[hwr_edited_weapon];
  // The kinds share one number, so choosing one replaces the other and no flags need clearing,
  // unlike a set of separate switches.
  for (const kind_item& k : kinds) BTN_is_int(45, k.y, &w.type, k.code, hwr_tr(k.label));
  kind_fields(w);
  // The drop tank gets fins as well, which is why this range runs one further than the missile and
  // bomb range in kind_fields.
  if (in(w.type, 8, 23)) fin_sets(w);
}

void prop_guide_tab(wpn_class& w)
{
  float wx = 0, wy = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, -1, 360,
             hwr_tr("WEAPON THRUST: Three phases available. Enter zero thrust for drop-phase."), &wx, &wy);
  BTN_subwin(tab_dy, box_style, -1, wy, -1, -1, hwr_tr("WEAPON GUIDANCE"), &wx, &wy);
  HWR_flt_range(530, 615, &w.mis_cone_width, 3, 0, 0, 360,
                hwr_tr("acquisition field of view: target must remain in this field of view to be tracked"));
  // At 0.05 a target 10 degrees off the trajectory calls for 0.05 * 10 = 0.5 of full control
  // deflection.
  HWR_flt(510, 565, &w.mis_crat_per_deg_bore, 5, 4, 0,
          hwr_tr("control input per degree of target off of missile trajectory|(this is the 'aim strength', in "
                 "faction of total control deflection)"));
  // This one answers to rotation rate: 0.01 at 20 degrees per second gives 0.2 of full deflection.
  HWR_flt(500, 515, &w.mis_crat_per_degpersec, 6, 5, 0,
          hwr_tr("control input per degree per second rotation of missile|(this is the 'damping strength', in "
                 "faction of total control deflection)"));
  for (int p = 0; p < wpn_motor_phases; ++p) {
    const int last = wpn_motor_phases - 1;
    // Thrust and duration share the index p, so each column, 90 further right than the last,
    // describes one phase.
    HWR_flt(400 + 90.0f * static_cast<float>(p), 315, &w.mis_thrust[p], 7, 0, 0, col("thrust|(lb)", p, last));
    HWR_flt(420 + 90.0f * static_cast<float>(p), 265, &w.mis_duration[p], 5, 1, 0, col("duration|(sec)", p, last));
  }
}

}  // namespace

void hwr_wpn_editor_screen(veh_class& a)
{
  // Both tabs index this slot without a test of their own, so a design with too few slots shows
  // nothing at all: slot 24 needs a list of at least 25.
  if (a.wpn.size() <= hwr_edited_weapon) return;
  if (hwr_tab(909) == 0) general_tab(a);
  if (hwr_tab(909) == 1) prop_guide_tab(a.wpn[hwr_edited_weapon]);
}
