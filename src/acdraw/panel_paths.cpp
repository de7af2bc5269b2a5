/*
 * Works out the image file names for the panel instruments and for the panel background of the
 * aircraft in slot 0. Instrument names come from a table built once at start-up, and ins_paths
 * joins an entry to the shared and the aircraft's own folders. panel_path does the same for
 * backgrounds, with the caller choosing which source to ask. Both only compose names; neither
 * checks that a file exists.
 */
#include "acdraw/panel_paths.h"

#include <cstddef>
#include <cstring>

#include "shell/shared_constants.h"
#include "sim/folder_of_path.h"
#include "veh/veh.h"

namespace {

// Types whose own images take the file name stored in the panel record, rather than the table
// entry.
constexpr int generic_types[] = {795, 796, 797, 798, 799, 800, 801, 802, 803, 804, 875, 876, 890, 893, 895, 896, 897};

bool draws_own_image(int type)
{
  for (int t : generic_types)
    if (t == type) return true;
  return false;
}

// The images of the instruments the install aircraft use, where the
// panel art draws them; every other type still takes its name.
struct type_image {
  int type;
  const char* path;
};
constexpr type_image authored_images[] = {
    {inst_asi_preset_GA_200, "standard six/airspeed/asi_preset_GA_200.png"},
    {inst_asi_adap_GA_nodig, "standard six/airspeed/asi_adap_GA.png"},
    {inst_asi_adap_HM_nodig, "standard six/airspeed/asi_adap_HM.png"},
    {inst_horiz_vac, "standard six/artificial horizons/horizon_GA_vac.png"},
    {inst_horiz_elec_flag, "standard six/artificial horizons/horizon_GA_elec_flag.png"},
    {inst_alt_GA, "standard six/altimeters/alt_GA.png"},
    {inst_alt_HM, "standard six/altimeters/alt_HM.png"},
    {inst_ins_turn, "standard six/turn slip/turn.png"},
    {inst_ins_DG, "standard six/DGs/DG.png"},
    {inst_ins_HSI_1_HM, "standard six/HSIs/HSI_1_HM.png"},
    {inst_vvi2k_GA, "standard six/vertical speed/VVI_2000_GA.png"},
    {inst_vvi6k_HM, "standard six/vertical speed/VVI_6000_HM.png"},
    {inst_ins_VOR1_OBS, "nav displays/VORs/VOR_1_OBS.png"},
    {inst_eng_rnd_ENG, "engine/engine round/engine_RPM_engine.png"},
    {inst_eng_rnd_oilT_oilP, "engine/engine round/engine_oilT_oilP.png"},
    {inst_ins_fuel_round_twin_GA, "fuel/fuel_round_twin_GA.png"},
    {inst_eng_rnd_EPR, "engine/engine round/engine_EPR.png"},
    {inst_eng_rnd_N1, "engine/engine round/engine_N1.png"},
    {inst_eng_rnd_EGT, "engine/engine round/engine_EGT.png"},
    {inst_eng_rnd_N2, "engine/engine round/engine_N2.png"},
    {inst_eng_rnd_helo, "engine/round_helo.png"},
    {inst_eng_rnd_TRQ, "engine/engine round/engine_TRQ.png"},
    {inst_rad_navcom1_GA, "radios/NAV COM/navcom1_GA.png"},
    {inst_rad_transponder_GA, "radios/transponder/transponder_GA.png"},
    {inst_but_battery, "buttons/but_battery.png"},
    {inst_but_generator, "buttons/but_generator.png"},
    {inst_but_avionics, "buttons/but_avionics.png"},
    {inst_but_fuel_pump, "buttons/fuel/but_fuel_pump.png"},
    {inst_but_bea_light, "buttons/lights/but_bea_light.png"},
    {inst_but_land_light, "buttons/lights/but_land_light.png"},
    {inst_but_taxi_light, "buttons/lights/but_taxi_light.png"},
    {inst_but_nav_light, "buttons/lights/but_nav_light.png"},
    {inst_but_strobe_light, "buttons/lights/but_strobe_light.png"},
    {inst_han_flap_act_GA, "flaps/han_flap_GA.png"},
    {inst_han_flap_act_HM, "flaps/han_flap_HM.png"},
    {inst_flap_ind_rnd, "flaps/indicate_flap_round.png"},
    {inst_gear_handle_HM, "buttons/landing gear/gear_handle_HM.png"},
};

// Until the authored table of instrument images lands, each type's image
// is named after the type; the user-defined ones and the group live under
// "generic/".
std::array<std::string, ins_enum_count> make_ins_path()
{
  std::array<std::string, ins_enum_count> table;
  for (int t = 0; t < ins_enum_count; ++t) {
    const std::string name = ins_enum[static_cast<std::size_t>(t)];
    std::string& entry = table[static_cast<std::size_t>(t)];
    if (t == inst_ins_group)
      entry = "generic/group.png";
    else if (draws_own_image(t))
      entry = "generic/" + name + ".png";
    else
      entry = name + ".png";
  }
  // Runs after the loop so that these paths replace the names made from the types. An entry's type
  // is used directly as the index, so it must be below ins_enum_count.
  for (const type_image& e : authored_images) table[static_cast<std::size_t>(e.type)] = e.path;
  return table;
}

// Indexed by the view number in panel_path, where 0 is the plain panel and 8 the lit one. The
// order must not change.
constexpr const char* own_suffix[] = {"_panel.png",    "_panel_RF.png", "_panel_R.png",  "_panel_RB.png", "_panel_B.png",
                                      "_panel_LB.png", "_panel_L.png",  "_panel_LF.png", "_panel_LIT.png"};

// The three images of one cockpit type, relative to a root that panel_path puts in front: the
// aircraft's folder or the shared bitmap folder.
struct cockpit_type_panels {
  const char* day;
  const char* lit;
  const char* three_d;
};
// Indexed by acf_cockpit_type, so rows must stay in that order and new ones go at the end.
constexpr cockpit_type_panels type_panels[] = {
    {"cockpit/-panels-/Panel_General.png", "cockpit/-panels-/Panel_General_LIT.png",
     "cockpit_3d/-panels-/Panel_General.png"},
    {"cockpit/-panels-/Panel_Airliner.png", "cockpit/-panels-/Panel_Airliner_LIT.png",
     "cockpit_3d/-panels-/Panel_Airliner.png"},
    {"cockpit/-panels-/Panel_Fighter.png", "cockpit/-panels-/Panel_Fighter_LIT.png",
     "cockpit_3d/-panels-/Panel_Fighter.png"},
    {"cockpit/-panels-/Panel_Glider.png", "cockpit/-panels-/Panel_Glider_LIT.png",
     "cockpit_3d/-panels-/Panel_Glider.png"},
    {"cockpit/-panels-/Panel_Helo.png", "cockpit/-panels-/Panel_Helo_LIT.png", "cockpit_3d/-panels-/Panel_Helo.png"},
    {"cockpit/-panels-/Panel_Autogyro.png", "cockpit/-panels-/Panel_Autogyro_LIT.png",
     "cockpit_3d/-panels-/Panel_Autogyro.png"},
    {"cockpit/-panels-/Panel_General_IFR.png", "cockpit/-panels-/Panel_General_IFR_LIT.png",
     "cockpit_3d/-panels-/Panel_General_IFR.png"},
    {"cockpit/-panels-/Panel_Autogyro_Twin.png", "cockpit/-panels-/Panel_Autogyro_Twin_LIT.png",
     "cockpit_3d/-panels-/Panel_Autogyro_Twin.png"},
    {"cockpit/-panels-/Panel_Fighter_IFR.png", "cockpit/-panels-/Panel_Fighter_IFR_LIT.png",
     "cockpit_3d/-panels-/Panel_Fighter_IFR.png"},
};

// Callers add "cockpit/" straight onto the result, so they depend on it ending in a separator.
std::string aircraft_folder()
{
  std::string folder;
  get_path_with_path(folder, veh[0].acf_path_rel);
  return folder;
}

// Gives null for a cockpit type outside the table; panel_path then leaves the path as it was.
const cockpit_type_panels* type_entry()
{
  const int t = veh[0].acf_cockpit_type;
  if (t < 0 || t >= static_cast<int>(std::size(type_panels))) return nullptr;
  return &type_panels[t];
}

}  // namespace

// The same for all aircraft: anything that varies by aircraft is added in ins_paths.
const std::array<std::string, ins_enum_count> ins_path = make_ins_path();

// Fills three candidate names for instrument i. For an alt_GA, shared becomes bmp_path +
// "cockpit/standard six/altimeters/alt_GA.png", and own_2d the same tail under the aircraft's
// folder. own_panel differs from own_2d only for 3-D instruments, which look under "cockpit_3d/".
// The index i is not checked, so it must be a valid panel slot.
void ins_paths(int i, std::string& shared, std::string& own_2d, std::string& own_panel)
{
  veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(i)];
  const std::string folder = aircraft_folder();
  // Instruments are stored with the 2-D ones first; panel_inst_3d is the index of the first 3-D
  // one.
  const std::string panel_sub = i < veh[0].panel_inst_3d ? "cockpit/" : "cockpit_3d/";
  const int t = rec.ins_type;
  // An unknown type gives an empty entry, so the names end at the folder instead of reading past
  // the table.
  const std::string entry = t >= 0 && t < ins_enum_count ? ins_path[static_cast<std::size_t>(t)] : std::string();
  shared = bmp_path + "cockpit/" + entry;
  own_2d = folder + "cockpit/" + entry;
  own_panel = folder + panel_sub + entry;
  // For a generic type, shared keeps the table's name; only the aircraft's own two names are
  // rebuilt from the record.
  if (!draws_own_image(t)) return;
  // Appending pngfile below reads up to a terminating zero. A field without one is cleared in the
  // record itself, which leaves an empty name.
  if (std::memchr(rec.pngfile, 0, sizeof rec.pngfile) == nullptr) std::memset(rec.pngfile, 0, sizeof rec.pngfile);
  own_2d = folder + "cockpit/generic/" + rec.pngfile + ".png";
  own_panel = folder + panel_sub + "generic/" + rec.pngfile + ".png";
}

// Returns false only when the aircraft path is too long. True does not mean a name was found: an
// unhandled source or view leaves path untouched, so a caller should set it beforehand to tell the
// two apart.
bool panel_path(int source, int view, std::string& path)
{
  const std::string& acf = veh[0].acf_path_rel;
  if (acf.size() >= panel_path_limit) return false;
  const cockpit_type_panels* entry = type_entry();
  switch (source) {
    case 0: {
      if (view < 0 || view > 8) return true;
      std::string base = acf;
      // Removes a three-letter extension, so "a/b.acf" becomes "a/b" and view 0 gives
      // "a/b_panel.png". A path without a dot at that place is kept whole.
      if (base.size() > 4 && base[base.size() - 4] == '.') base.resize(base.size() - 4);
      path = base + own_suffix[view];
      return true;
    }
    case 1:
      // In this source and the next two, view 0 is the day panel, 8 the lit one and 9 the 3-D one;
      // other views set nothing.
      if (view == 0) path = aircraft_folder() + "cockpit/-panels-/panel.png";
      if (view == 8) path = aircraft_folder() + "cockpit/-panels-/panel_LIT.png";
      if (view == 9) path = aircraft_folder() + "cockpit_3d/-panels-/panel.png";
      return true;
    case 2:
      // Sources 2 and 3 use the same table row, first under the aircraft's folder and then under
      // the shared one.
      if (entry == nullptr) return true;
      if (view == 0) path = aircraft_folder() + entry->day;
      if (view == 8) path = aircraft_folder() + entry->lit;
      if (view == 9) path = aircraft_folder() + entry->three_d;
      return true;
    case 3:
      if (entry == nullptr) return true;
      // The shared folder is asked for the day and lit panels only, so view 9 leaves path as it
      // was.
      if (view == 0) path = bmp_path + entry->day;
      if (view == 8) path = bmp_path + entry->lit;
      return true;
    default:
      return true;
  }
}
