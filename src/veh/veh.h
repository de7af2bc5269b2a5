#pragma once
// The aircraft designs, one per aircraft slot.
#include <string>
#include <vector>

#include "weapons/wpn.h"

inline constexpr int veh_slots = 20;
inline constexpr int veh_tanks = 9;
inline constexpr int veh_gears = 10;
inline constexpr int veh_engines = 8;

// Accepted versions of the older binary aircraft file, 0-ended; after its
// header a block of veh_top_block_bytes holds the description texts.
inline constexpr int veh_versions_9[] = {900, 901, 902, 920, 940, 941, 1000, 1001, 0};
inline constexpr int veh_top_block_bytes = 2092;

// Where a weapon is attached; its first member is the weapon file path.
struct veh_wpn_attach {
  std::string path;
};

class veh_class {
 public:
  // Releases what the design loaded and leaves an empty design for the slot.
  void veh_clear(int slot);
  // Loads the aircraft file named by acf_path_rel into the slot.
  void load_veh(int kind, int flag);

  int slot = -1;  // the aircraft slot this design belongs to
  std::string acf_path_rel;  // the aircraft file, relative to the install folder

  float acf_est_Vs = 0.0f;  // "sim/aircraft/view/acf_est_Vs", estimated stall speed
  float acf_size_x = 0.0f;        // half span, metres
  float acf_size_z_after = 0.0f;  // the length declared after acf_size_z
  float acf_tank_rat[veh_tanks] = {};
  float acf_min_trim_ailn = 0.0f, acf_max_trim_ailn = 0.0f;
  float acf_min_trim_elev = 0.0f, acf_max_trim_elev = 0.0f;
  float acf_min_trim_rudd = 0.0f, acf_max_trim_rudd = 0.0f;
  float acf_RSC_mingreen_eng = 0.0f, acf_RSC_maxgreen_eng = 0.0f, acf_RSC_redline_eng = 0.0f;
  float green_lo_MP = 0.0f, green_hi_MP = 0.0f, red_hi_MP = 0.0f;
  float red_lo_oilP = 0.0f, green_lo_oilP = 0.0f, green_hi_oilP = 0.0f, red_hi_oilP = 0.0f;
  float green_lo_oilT = 0.0f, green_hi_oilT = 0.0f, red_hi_oilT = 0.0f;
  float green_lo_CHT = 0.0f, green_hi_CHT = 0.0f, red_hi_CHT = 0.0f;
  float acf_max_OILT = 0.0f, acf_max_OILP = 0.0f, acf_max_FUELP = 0.0f;
  float acf_fmax_vac_after = 0.0f;  // the torque scale
  float acf_m_fuel_tot = 0.0f;
  int acf_flap_detents = 0;
  float acf_prop_gear_rat[veh_engines] = {};
  float acf_gear_deploy[veh_gears] = {};
  int glossy_after = 0;   // between acf_is_glossy and acf_livery_index
  float jett_after = 0.0f;  // between jett_len and chaff_max
  int livery_selected = 0;   // edited by the livery window; 0 the default paint
  int acf_livery_index = 0;  // the livery loaded ("sim/aircraft/view/acf_livery_index")
  // Entries of the "liveries" folder beside the aircraft file; livery i >= 1
  // is entry i - 1.
  std::vector<std::string> livery_file_names;
  std::vector<int> livery_file_types;
  // Lists the liveries again; their number.
  int grab_liveries();

  std::vector<wpn_class> wpn = std::vector<wpn_class>(wpn_stations);
  std::vector<veh_wpn_attach> wpn_attach = std::vector<veh_wpn_attach>(wpn_stations);
  int load_count = 0;  // loads since the slot was cleared
};

extern std::vector<veh_class> veh;
