#pragma once
// The aircraft designs, one per aircraft slot.
#include <string>
#include <vector>

#include "veh/veh_plain_block.h"
#include "weapons/wpn.h"

class io_pmap_class;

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

class veh_class : public veh_plain_block {
 public:
  // Carries the whole stored design through the property map, in the map's
  // direction: the whole-aircraft keys under "acf/", then the part lists.
  void IO_pmap(io_pmap_class& map);
  void io_aircraft_keys(io_pmap_class& map);   // identity, limits, views, engines, systems
  void io_control_keys(io_pmap_class& map);    // instruments, flight controls, stability
  void io_equipment_keys(io_pmap_class& map);  // lights, forces, gear, mass, stores, texts
  void io_part_lists(io_pmap_class& map);      // the part vectors, without the "acf/" prefix

  // Releases what the design loaded and leaves an empty design for the slot.
  void veh_clear(int slot);
  // Loads the aircraft file named by acf_path_rel into the slot.
  void load_veh(int kind, int flag);

  int slot = -1;  // the aircraft slot this design belongs to
  std::string acf_path_rel;  // the aircraft file, relative to the install folder

  float acf_est_Vs = 0.0f;  // "sim/aircraft/view/acf_est_Vs", estimated stall speed
  float acf_Vne = 0.0f;     // "sim/aircraft/view/acf_Vne", never-exceed speed, knots
  // Autopilot and flight-director design properties.
  int fdir_needed_to_engage_servo = 0;  // "_fdir_needed_to_engage_servo"
  int has_SC_fd = 0;                    // "_has_SC_fd": single-cue flight director
  int has_DC_fd = 0;                    // "_has_DC_fd": double-cue flight director
  int go_to_pitch_mode_on_alt_arm = 0;  // "_go_to_pitch_mode_on_alt_arm"
  int ptch_but_adjusts_alt_hold = 0;    // "_ptch_but_adjusts_alt_hold"
  int otto_ah_source_type = 0;          // "_otto_ah_source_type": 10 AHRS, 11 electric, 12 vacuum
  // Yaw-damper gains ("_ASlo_psidot_k", "_AShi_beta_k", "_AShi_betadot_k").
  float ASlo_psidot_k = 0.0f;
  float AShi_beta_k = 0.0f;
  float AShi_betadot_k = 0.0f;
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
  int flaps_are_infinite = 0;   // "_flaps_are_infinite": the flaps move while held, no detents
  int sbrk_on_td_EQ = 0;        // "_sbrk_on_td_EQ": speed brakes can be armed to deploy on touchdown
  float takeoff_trim_11 = 0.0f;  // "_takeoff_trim_11": pitch trim for take-off, -1..1
  float vect_rate = 0.0f;       // "_vect_rate": thrust-vector travel, ratio per second
  float disp_rat = 0.0f;        // "_disp_rat": how far the displacement ratio may leave 1
  // Landing-light aim to the side and up, degrees ("_spot_lite_psi_off",
  // "_spot_lite_the_off").
  float spot_lite_psi_off = 0.0f;
  float spot_lite_the_off = 0.0f;
  // The pilot's eye point in the body frame, metres
  // ("sim/aircraft/view/acf_peX", "acf_peY", "acf_peZ").
  float acf_peX = 0.0f, acf_peY = 0.0f, acf_peZ = 0.0f;
  float acf_prop_gear_rat[veh_engines] = {};
  int acf_num_engines = 0;  // "sim/aircraft/engine/acf_num_engines"
  int acf_num_props = 0;    // "_num_prop"
  // "sim/aircraft/overflow/acf_num_thrustpoints": every engine and propeller.
  int acf_num_thrustpoints() const { return acf_num_engines > acf_num_props ? acf_num_engines : acf_num_props; }
  int acf_revthrust_eq = 0;  // "sim/aircraft/prop/acf_revthrust_eq"
  int acf_has_beta = 0;      // "sim/aircraft/overflow/acf_has_beta"
  float acf_RSC_mingov_prp = 0.0f;   // "sim/aircraft/controls/acf_RSC_mingov_prp", rad/s
  float acf_RSC_redline_prp = 0.0f;  // "sim/aircraft/controls/acf_RSC_redline_prp", rad/s
  // Per propeller: "sim/aircraft/prop/acf_prop_type" (0 fixed, 1 constant
  // speed, 2 manual pitch, 3 main rotor, 4 constant tip Mach, 5 tail rotor,
  // 6 lift fan, 7 VTOL cyclic) and the blade pitch range, degrees.
  int acf_prop_type[veh_engines] = {};
  float acf_min_pitch[veh_engines] = {};  // "sim/aircraft/prop/acf_min_pitch"
  float acf_max_pitch[veh_engines] = {};  // "sim/aircraft/prop/acf_max_pitch"
  // What a starter hit also sets and a shut-down cuts: mixture, magnetos,
  // igniter arming, igniters ("_starter_engages_fuel" ... "_igniter_on").
  int starter_engages_fuel = 0;
  int starter_engages_ignition = 0;
  int starter_engages_igniter_arm = 0;
  int starter_engages_igniter_on = 0;
  float acf_tank_xyz[veh_tanks][3] = {};  // "_tank_xyz", metres; x < 0 left
  float acf_gear_deploy[veh_gears] = {};
  int nose_gear_index = 0;  // the gear record that is the nose gear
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
  std::vector<int> panel_inst_type;  // the type of each instrument of the 2-D panel, in panel order
  int load_count = 0;  // loads since the slot was cleared
};

extern std::vector<veh_class> veh;
