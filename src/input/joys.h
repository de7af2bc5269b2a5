#pragma once
// The joystick record: axis and button assignments, axis calibration, the
// flight-console equipment and calibration, and the devices memorized for
// certified use.
#include <cstdint>

inline constexpr int joy_axes = 100;
inline constexpr int joy_buttons = 1600;
inline constexpr int joy_pfc_axes = 16;     // analog axes of the flight console
inline constexpr int joy_saved_devices = 10;
inline constexpr int joy_control_axes = 3;  // 0 pitch, 1 roll, 2 heading

// Axis functions as numbered in the joystick window's list.
inline constexpr int joy_use_none = 0;
inline constexpr int joy_use_pitch = 1;
inline constexpr int joy_use_roll = 2;
inline constexpr int joy_use_throttle = 4;
inline constexpr int joy_usages = 43;  // usage codes 0 to 42

class joys_class {
 public:
  joys_class();

  // Reads the joysticks and keys into the controls of the frame.
  void joys_get();

  int require_fr = 0;   // "_require_fr": certified use needs a good frame rate
  int require_joy = 0;  // "_require_joy": certified use needs joysticks
  float joy_null = 0.0f;  // "_joy_null": the least stick movement that deflects the controls

  // Flight-console equipment, "_eq_pfc_" and the same names.
  int eq_pfc_ailn_trim = 0;
  int eq_pfc_rudd_trim = 0;
  int eq_pfc_elev_trim = 0;  // electric trim wheel with position indicator
  int eq_pfc_dual_cowl = 0;
  int eq_pfc_cowl_slide = 0;
  int eq_pfc_dual_fuel = 0;
  int eq_pfc_c90fuel = 0;
  int eq_pfc_yoke = 0;
  int eq_pfc_pedals = 0;
  int eq_pfc_throt = 0;  // throttle quadrant layout, 0 none
  int eq_pfc_centercon = 0;
  int eq_pfc_avio = 0;
  int eq_pfc_brake_tog = 0;
  int eq_pfc_prop_sync = 0;
  int eq_pfc_3_flaps = 0;
  int eq_pfc_4_flaps = 0;
  int eq_pfc_ice_pitot = 0;
  int eq_pfc_ice_inlet = 0;
  int eq_pfc_ice_all = 0;
  int eq_pfc_fuel_cutoff = 0;
  // "sim/joystick/eq_ped_nobrk": rudder pedals are in use; the rudder
  // commands set it.
  int eq_ped_nobrk = 0;
  int eq_ped_wibrk = 0;  // "sim/joystick/eq_ped_wibrk": the pedals carry toe brakes
  // "sim/joystick/mouse_is_joystick": the mouse flies the aircraft as a
  // joystick would, centred on the view's HUD centre.
  int mouse_is_joystick = 0;

  // Per usage code: an axis with that usage delivered a value this frame,
  // and the value (pitch, roll and yaw -1 to 1, the others 0 to 1). The
  // flight model may clear flags; the next read refreshes them all.
  int joy_usage_active[joy_usages] = {};
  float joy_usage_value[joy_usages] = {};

  // Raw console readings at the low end, centre and high end of each axis.
  float PFC_axis_min[joy_pfc_axes];
  float PFC_axis_cen[joy_pfc_axes];
  float PFC_axis_max[joy_pfc_axes];

  // Identities of the devices memorized for certified use.
  std::uint64_t dev_rank_saved[joy_saved_devices] = {};

  int joy_rev_axis[joy_axes] = {};  // the axis is reversed
  // Lowest and highest raw value seen per axis; the start values make the
  // first reading set both.
  float lo_raw_dat[joy_axes];
  float hi_raw_dat[joy_axes];
  float joy_ctr[joy_control_axes] = {};        // centres
  float joy_power_rat[joy_control_axes] = {};  // response sensitivities
  float joy_con_add[joy_control_axes] = {};    // stability augmentation
  int joy_AXIS_use[joy_axes] = {};             // function of each axis
  int joy_BUTN_use[joy_buttons] = {};          // command index run by each button
};

extern joys_class joys;
