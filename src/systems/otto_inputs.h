#pragma once
// What the user's autopilot reads: the instruments of the side it flies
// from, the attitude and heading of the gyro its design names, the
// navigation source of the current HSI, and its failures.

class flt_class;
class veh_class;

// Failure indices the autopilot asks about.
inline constexpr int otto_fail_inverter_1 = 36;
inline constexpr int otto_fail_computer = 110;
inline constexpr int otto_fail_runaway = 111;
inline constexpr int otto_fail_servos = 112;
inline constexpr int otto_fail_servo_ailn = 113;
inline constexpr int otto_fail_servo_elev = 114;
inline constexpr int otto_fail_autothrottle = 116;
inline constexpr int otto_fail_elec_overhead = 492;

// Gyro kinds a design may name for the autopilot.
inline constexpr int otto_source_ahrs = 10;
inline constexpr int otto_source_vacuum = 12;

// HSI sources.
inline constexpr int otto_hsi_nav1 = 0;
inline constexpr int otto_hsi_nav2 = 1;
inline constexpr int otto_hsi_gps = 4;

// The instrument values of the autopilot's side.
struct otto_instruments {
  float pitch_deg = 0.0f;
  float roll_deg = 0.0f;
  float heading_deg_mag = 0.0f;
  float altitude_ft = 0.0f;
  float airspeed_kts = 0.0f;
  float vvi_fpm = 0.0f;
};

// The navigation signal the autopilot follows.
struct otto_nav_signal {
  int source = 0;      // HSI source: 0 NAV1, 1 NAV2, 4 or 5 GPS
  int nav_type = 0;
  float course_degm = 0.0f;
  float hdef_dot = 0.0f;
  float vdef_dot = 0.0f;
  float gs_angle = 0.0f;  // minus the glide-path angle
  int gps_has_glideslope = 0;

  bool lateral() const;
  bool localizer() const;
  bool glide_path() const;
};

// The user's aircraft and design, or null when slot 0 is not set up.
flt_class* otto_flt();
const veh_class* otto_veh();

otto_instruments otto_read_instruments();
otto_nav_signal otto_read_nav();
// Whether failure index i of the user's aircraft is active.
bool otto_failed(int i);

float otto_wrap180(float deg);
float otto_wrap360(float deg);
// x rounded to the nearest multiple of step, halves away from zero.
float otto_nearest(float x, float step);
inline float otto_sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }
