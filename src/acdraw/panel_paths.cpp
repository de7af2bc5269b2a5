#include "acdraw/panel_paths.h"

#include <cstring>

#include "shell/shared_constants.h"
#include "sim/folder_of_path.h"
#include "veh/veh.h"

namespace {

constexpr int generic_types[] = {795, 796, 797, 798, 799, 800, 801, 802, 803, 804, 875, 876, 890, 893, 895, 896, 897};

bool draws_own_image(int type)
{
  for (int t : generic_types)
    if (t == type) return true;
  return false;
}

constexpr const char* own_suffix[] = {"_panel.png",    "_panel_RF.png", "_panel_R.png",  "_panel_RB.png", "_panel_B.png",
                                      "_panel_LB.png", "_panel_L.png",  "_panel_LF.png", "_panel_LIT.png"};

struct cockpit_type_panels {
  const char* day;
  const char* lit;
  const char* three_d;
};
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

std::string aircraft_folder()
{
  std::string folder;
  get_path_with_path(folder, veh[0].acf_path_rel);
  return folder;
}

const cockpit_type_panels* type_entry()
{
  const int t = veh[0].acf_cockpit_type;
  if (t < 0 || t >= static_cast<int>(std::size(type_panels))) return nullptr;
  return &type_panels[t];
}

}  // namespace

void ins_paths(int i, std::string& shared, std::string& own_2d, std::string& own_panel)
{
  veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(i)];
  const std::string folder = aircraft_folder();
  const std::string panel_sub = i < veh[0].panel_inst_3d ? "cockpit/" : "cockpit_3d/";
  const int t = rec.ins_type;
  const std::string entry = t >= 0 && t < ins_enum_count ? ins_path[static_cast<std::size_t>(t)] : std::string();
  shared = bmp_path + "cockpit/" + entry;
  own_2d = folder + "cockpit/" + entry;
  own_panel = folder + panel_sub + entry;
  if (!draws_own_image(t)) return;
  if (std::memchr(rec.pngfile, 0, sizeof rec.pngfile) == nullptr) std::memset(rec.pngfile, 0, sizeof rec.pngfile);
  own_2d = folder + "cockpit/generic/" + rec.pngfile + ".png";
  own_panel = folder + panel_sub + "generic/" + rec.pngfile + ".png";
}

bool panel_path(int source, int view, std::string& path)
{
  const std::string& acf = veh[0].acf_path_rel;
  if (acf.size() >= panel_path_limit) return false;
  const cockpit_type_panels* entry = type_entry();
  switch (source) {
    case 0: {
      if (view < 0 || view > 8) return true;
      std::string base = acf;
      if (base.size() > 4 && base[base.size() - 4] == '.') base.resize(base.size() - 4);
      path = base + own_suffix[view];
      return true;
    }
    case 1:
      if (view == 0) path = aircraft_folder() + "cockpit/-panels-/panel.png";
      if (view == 8) path = aircraft_folder() + "cockpit/-panels-/panel_LIT.png";
      if (view == 9) path = aircraft_folder() + "cockpit_3d/-panels-/panel.png";
      return true;
    case 2:
      if (entry == nullptr) return true;
      if (view == 0) path = aircraft_folder() + entry->day;
      if (view == 8) path = aircraft_folder() + entry->lit;
      if (view == 9) path = aircraft_folder() + entry->three_d;
      return true;
    case 3:
      if (entry == nullptr) return true;
      if (view == 0) path = bmp_path + entry->day;
      if (view == 8) path = bmp_path + entry->lit;
      return true;
    default:
      return true;
  }
}
