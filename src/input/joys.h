#pragma once
// The joystick record: axis and button assignments, axis calibration, the
// flight-console equipment and calibration, and the devices memorized for
// certified use. One instance for the whole process; main thread only.
#include <cstdint>
#include <string>

inline constexpr int joy_axes = 100;
inline constexpr int joy_buttons = 1600;
inline constexpr int joy_pfc_axes = 16;     // analog axes of the flight console
inline constexpr int joy_saved_devices = 10;
inline constexpr int joy_control_axes = 3;  // 0 pitch, 1 roll, 2 heading
inline constexpr int joy_device_slots = 4;  // device nodes js0 to js3

// Axis functions as numbered in the joystick window's list.
inline constexpr int joy_use_none = 0;
inline constexpr int joy_use_pitch = 1;
inline constexpr int joy_use_roll = 2;
inline constexpr int joy_use_yaw = 3;
inline constexpr int joy_use_throttle = 4;
inline constexpr int joy_use_left_toe_brake = 6;
inline constexpr int joy_use_right_toe_brake = 7;
inline constexpr int joy_use_prop = 8;
inline constexpr int joy_use_mixture = 9;
inline constexpr int joy_use_throttle_1 = 20;
inline constexpr int joy_use_prop_1 = 24;
inline constexpr int joy_use_mixture_1 = 28;
inline constexpr int joy_use_view_heading = 40;
inline constexpr int joy_use_view_pitch = 41;
inline constexpr int joy_use_view_zoom = 42;
inline constexpr int joy_usages = 43;  // usage codes 0 to 42

// The joystick window's list of functions, in code order.
inline constexpr const char* joy_usage_list =
    "none-pitch-roll-yaw-throttle-collective-left toe brake-right toe brake-prop-mixture-carb heat-flaps-"
    "thrust vector-wing sweep-speedbrakes-displacement-reverse-elev trim-ailn trim-rudd trim-throttle 1-"
    "throttle 2-throttle 3-throttle 4-prop 1-prop 2-prop 3-prop 4-mixture 1-mixture 2-mixture 3-mixture 4-"
    "reverse 1-reverse 2-reverse 3-reverse 4-landing gear-nosewheel tiller-auto roll-auto pitch-"
    "view left/right-view up/down-view zoom";

// The empty calibration: the first sample sets both extremes.
inline constexpr float joy_raw_low_start = 9.9e9f;
inline constexpr float joy_raw_high_start = -9.9e9f;

// The device table beside the record; not saved.
extern int num_devs;                        // device slots taken by discovery
extern int js_fds[joy_device_slots];        // descriptors, js_fd_closed for a closed slot
extern int js_axes[joy_device_slots];       // axis count per slot
extern int js_buttons[joy_device_slots];    // button count per slot
extern std::string js_base;                 // "/dev/input/js"; a test points it elsewhere
inline constexpr int js_fd_closed = -1;

class joys_class {
 public:
  joys_class();
  ~joys_class();

  // Finds the devices; run by the first joys_get.
  void joys_init();
  // Derives the pedal flags from the PFC pedals and the axis functions.
  void joys_check_axis();
  // The current pitch, roll and yaw values become the centres.
  void joys_center();
  // Reads the joysticks, the mouse and the remote presses into this
  // frame's control values and button commands.
  void joys_get();
  // The response of control k (0 pitch, 1 roll, 2 heading) to v in -1..1;
  // keep 1 for the window's curve plots.
  float joys_curve(float v, int k, int keep) const;
  // The joystick window.
  void joys_wind();

  // Flight-console equipment, "_eq_pfc_" and the same names.
  int eq_pfc_yoke = 0;
  int eq_pfc_pedals = 0;
  int eq_pfc_throt = 0;  // throttle quadrant layout, 0 none
  int eq_pfc_avio = 0;
  int eq_pfc_centercon = 0;
  int eq_pfc_ailn_trim = 0;
  int eq_pfc_rudd_trim = 0;
  int eq_pfc_elev_trim = 0;  // electric trim wheel with position indicator
  int eq_pfc_brake_tog = 0;
  int eq_pfc_prop_sync = 0;
  int eq_pfc_dual_cowl = 0;
  int eq_pfc_cowl_slide = 0;
  int eq_pfc_dual_fuel = 0;
  int eq_pfc_c90fuel = 0;
  int eq_pfc_3_flaps = 0;
  int eq_pfc_4_flaps = 0;
  int eq_pfc_fuel_cutoff = 0;
  int eq_pfc_ice_pitot = 0;
  int eq_pfc_ice_inlet = 0;
  int eq_pfc_ice_all = 0;
  // "sim/joystick/eq_ped_nobrk": rudder pedals are in use; the rudder
  // commands set it too.
  int eq_ped_nobrk = 0;
  int eq_ped_wibrk = 0;  // "sim/joystick/eq_ped_wibrk": the pedals carry toe brakes
  // "sim/joystick/mouse_is_joystick": the mouse flies pitch and roll.
  int mouse_is_joystick = 0;

  float joy_null = 0.0f;  // "_joy_null": null zone, a fraction of half the travel
  float joy_ctr[joy_control_axes] = {};                            // centres
  float joy_power_rat[joy_control_axes] = {0.25f, 0.25f, 0.25f};  // response curvature
  float joy_con_add[joy_control_axes] = {};                        // stability augmentation

  // Per usage code: an axis with that usage moved this frame, and the
  // value (pitch, roll and yaw -1 to 1, the others 0 to 1).
  float joy_usage_value[joy_usages] = {};
  int joy_usage_active[joy_usages] = {};

  int joy_AXIS_use[joy_axes] = {};     // function of each axis
  int joy_BUTN_use[joy_buttons] = {};  // command index run by each button
  int joy_rev_axis[joy_axes] = {};     // the axis is reversed
  // Lowest and highest raw value seen per axis.
  float lo_raw_dat[joy_axes];
  float hi_raw_dat[joy_axes];
  float joystick_axis_values[joy_axes] = {};  // raw units, smoothed
  int joystick_button_values[joy_buttons] = {};
  int button_previous[joy_buttons] = {};
  int remote_button_press[joy_buttons] = {};  // a one-frame press from the network

  // Raw console readings at the high end, centre and low end of each axis,
  // and the latest reading.
  float PFC_axis_max[joy_pfc_axes];
  float PFC_axis_cen[joy_pfc_axes];
  float PFC_axis_min[joy_pfc_axes];
  float PFC_axis_raw[joy_pfc_axes];
  float PFC_axis_val[joy_pfc_axes];

  int require_fr = 0;   // "_require_fr": certified use needs a good frame rate
  int require_joy = 0;  // "_require_joy": certified use needs joysticks

  // Identities of the devices memorized for certified use, and of those
  // plugged in now (never computed on this platform).
  std::uint64_t dev_rank_saved[joy_saved_devices] = {};
  std::uint64_t dev_rank[joy_saved_devices] = {};
  int devices_opened = 0;
};

extern joys_class joys;

// Marks the control group of the axis's function as seen moving.
void check_axis(int axis);

// Head tracking is not available on this platform: these do nothing and
// report no tracker data.
void track_ir_init_once();
void track_ir_close();
int track_ir_per_frame(double* x, double* y, double* z, double* heading, double* pitch, double* roll);
