#pragma once
// What the user-aircraft pass remembers from one frame to the next: edge
// detectors, timers and previous control positions. It belongs to the pass,
// not to an aircraft slot, and lives for the whole process: a new flight or
// a new aircraft keeps it, so edge-triggered sounds compare with the last
// frame flown.

inline constexpr int user_pass_gears = 10;

struct user_pass_memory {
  int i = -1;  // frame counter seen at the previous call
  float old_dep_rat[user_pass_gears] = {};
  int old_gear_in_transit = 0;
  float time_last_play = 0.0f;  // running time of the last water splash
  float mistrim_dur = 0.0f;     // seconds the autopilot mistrim has lasted

  int o_tcas_alert = 0;
  int apt_wrl_prev = -1;  // airport whose ATIS was chosen last frame, -1 none
  int shear_fail = 0;

  // Callout heights: the callout height was below that many feet last call.
  int o_blo_1000 = 0, o_blo_500 = 0, o_blo_400 = 0, o_blo_300 = 0, o_blo_200 = 0, o_blo_100 = 0;
  int o_blo_50 = 0, o_blo_40 = 0, o_blo_30 = 0, o_blo_20 = 0, o_blo_10 = 0;
  int below_dh = 1;
  // Total-energy variometer: time and specific energy of the previous call,
  // and the last energy rate.
  float t_o = 0.0f, e_o = 0.0f, del = 0.0f;
  // Taken from the current state on their first use.
  int old_servos = 0;
  int old_servos_set = 0;
  float last_del_alt = 0.0f;
  int last_alt_locked = 0;
  int last_alt_set = 0;
  int in_the_pipe = 0;  // established on the glideslope

  float old_YK_ptch = 0.0f, old_YK_roll = 0.0f, old_YK_hdng = 0.0f;
  float old_l_brake_add = 0.0f, old_r_brake_add = 0.0f;

  float ramp_up = 0.0f;  // the winch's run-up fraction, 0..1
  int crash_last_frame = 0;
};

inline user_pass_memory user_pass;
