#pragma once
// The user aircraft's autopilot.

// Modes passed to otto_class::set_mode.
enum otto_mode : int {
  ott_rol = 0,    // wing leveler
  ott_hdg = 1,    // heading
  ott_nav = 2,    // NAV
  ott_pit = 3,    // pitch sync
  ott_vvi = 4,    // vertical speed
  ott_spd = 5,    // level change
  ott_alt = 6,    // altitude hold
  ott_ter = 7,    // terrain following
  ott_gls = 8,    // glide slope
  ott_vnv = 9,    // VNAV
  ott_TOGA = 10,  // take-off/go-around
  ott_ree = 11,   // re-entry
};

class otto_class {
 public:
  // "sim/cockpit/autopilot/autopilot_mode", "sim/cockpit2/autopilot/flight_director_mode":
  // 0 off, 1 flight director, 2 flight director and servos.
  int autopilot_mode = 0;
  int heading_mode = 0;        // lateral mode, "sim/cockpit2/autopilot/heading_mode"
  int altitude_mode = 0;       // vertical mode, "sim/cockpit2/autopilot/altitude_mode"
  // "sim/cockpit/autopilot/heading_mag", "sim/cockpit2/autopilot/heading_dial_deg_mag_pilot".
  float heading_mag = 0.0f;
  float heading_mag2 = 0.0f;   // "sim/cockpit/autopilot/heading_mag2", the copilot's heading dial
  float airspeed = 0.0f;       // "sim/cockpit/autopilot/airspeed", "sim/cockpit2/autopilot/airspeed_dial_kts_mach"
  float vertical_velocity = 0.0f;  // "sim/cockpit/autopilot/vertical_velocity", "sim/cockpit2/autopilot/vvi_dial_fpm"
  float altitude = 0.0f;       // "sim/cockpit/autopilot/altitude", "sim/cockpit2/autopilot/altitude_dial_ft"
  float current_altitude = 0.0f;  // "sim/cockpit/autopilot/current_altitude", feet
  float flight_director_pitch = 0.0f;  // "sim/cockpit2/autopilot/flight_director_pitch_deg"
  float flight_director_roll = 0.0f;   // "sim/cockpit2/autopilot/flight_director_roll_deg"
  int servos_on = 0;           // "sim/cockpit2/autopilot/servos_on"
  int airspeed_is_mach = 0;    // "sim/cockpit/autopilot/airspeed_is_mach"
  int autothrottle_enabled = 0;  // "sim/cockpit2/autopilot/autothrottle_enabled"
  int hnav_armed = 0;          // "sim/cockpit2/autopilot/hnav_armed"
  int altitude_hold_armed = 0;  // "sim/cockpit2/autopilot/altitude_hold_armed"
  int glideslope_status = 0;   // the approach/glideslope status word
  int backcourse_on = 0;       // "sim/cockpit/autopilot/backcourse_on"
  int flag_a = 0;
  int flag_b = 0;
  int autopilot_source = 0;    // "sim/cockpit2/autopilot/autopilot_source": 0 pilot, 1 copilot side
  int vnav_armed = 0;          // "sim/cockpit2/autopilot/vnav_armed"
  int approach_armed = 0;      // glide-path capture armed
  int fms_on = 0;              // coupled to the flight-management unit
  int control_wheel_steering = 0;  // its release clears it
  int mode_word = 0;           // a further mode word, cleared with the modes
  float sync_hold_pitch_deg = 0.0f;  // "sim/cockpit2/autopilot/sync_hold_pitch_deg"
  float sync_hold_roll_deg = 0.0f;   // "sim/cockpit2/autopilot/sync_hold_roll_deg"
  int bank_limit_on = 0;       // bank-limit switch
  int soft_ride_on = 0;        // soft-ride switch
  int pitch_button_held = 0;   // a nose up or down command was pressed; its release clears it
  // The disconnect warning sounds for 5 s after this running time; -999 none.
  float disconnect_time = -999.0f;
  int disconnect_count = 0;
  // The autopilot lamps show their test until this running time.
  float ann_test_until = -999.0f;
  int trim_in_motion = 0;  // the autopilot is running the pitch trim
  int servos_held_off = 0;     // the servos are held off by a command
  int disco_tone_inhibit = 0;  // the disconnect tone is not wanted
  int mistrim = 0;             // the servos have held against a mistrim for a while
  // Roll and pitch command inputs from the joystick's "auto roll" and
  // "auto pitch" axes, -1 to 1.
  float joy_roll_command = 0.0f;
  float joy_pitch_command = 0.0f;

  int autothrottle_saved = 0;    // autothrottle_enabled put aside by a level change
  int vnav_path_available = 0;   // the avionics link offers a vertical path
  float vnav_arm_time = 0.0f;    // running time + 300 s when vertical navigation was armed
  float altitude_vnav_ft = 0.0f; // altitude constraint of that path
  float altitude_hold_ft = 0.0f; // altitude being held
  int test_modes_lit = 0, test_trim_lit = 0, test_ap_lit = 0, test_beeping = 0;
  int pitch_servo_active = 0;    // the pitch servo drove the elevator this frame
  float link_roll_steer_deg = 0.0f;  // roll steering from the avionics link
  float nav_steer_deg_mag = 0.0f;    // NAV heading from a plug-in (override_nav_heading)
  // Bank limit selector: 1 to 5 give 5 to 25 degrees, anything else 30.
  int bank_angle_mode = 0;
  int overspeed_pitch_up = 0;    // the overspeed protection raised the pitch this frame
  int alt_vvi_is_showing_vvi = 0;
  float turn_direction = 1.0f;   // +1 right, -1 left toward the heading dial

  // Smoothed values and integrators of the servo laws.
  float ias_smoothed_kts = 0.0f;
  float autothrottle_trim = 0.0f;    // -0.5..0.5
  float roll_servo_integral = 0.0f;  // degrees, -10..10
  float pitch_prev_deg = 0.0f, pitch_rate_dps = 0.0f;
  float ias_prev_kts = 0.0f, ias_rate_kts_sec = 0.0f;
  float vvi_prev_fpm = 0.0f, vvi_rate_fpm_sec = 0.0f;
  float reentry_roll_sign = 0.0f;
  float reentry_bank_deg = 0.0f;
  float agl_prev_m = 0.0f, agl_m = 0.0f, agl_sample_sec = 0.0f, agl_rate_mps = 0.0f;
  float vnav_corr = 0.0f;

  // Changes the lateral or vertical mode with the autopilot's side effects.
  void set_mode(otto_mode mode);
  // Every writer of autopilot_mode goes through here: 0 off, 1 flight
  // director, 2 flight director and servos.
  void change_level(int level);
  // Back to roll and pitch hold with nothing armed or coupled: the modes
  // every switch-on, switch-off and power loss starts the autopilot from.
  void clear_modes();
  // on 0: puts the autothrottle aside and sets the throttles for a level
  // change (full below the altitude dial, idle at or above it); otherwise
  // gives the autothrottle back.
  void lch_toggle(int on);
  // Recomputes backcourse_on from the navigation source.
  void grab_bc();
  // Flies the user's aircraft for one flight-model sub-step.
  void update_otto_acf();
  // Move the flight-director bars toward a commanded pitch or bank.
  void track_ptch(float pitch_deg);
  void track_roll(float bank_deg);
};

inline otto_class otto;
