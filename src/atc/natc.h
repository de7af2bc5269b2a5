#pragma once
// The ATC clearance follower of one aircraft: what the controller cleared
// it to do, turned into a heading, an altitude, a speed and a mode for the
// AI pilot, with the trail of points ("crumbs") it still has to pass.
#include <cstddef>
#include <vector>

#include "apt/apt_tables.h"

class flt_class;
class veh_class;

// What the follower asks of the AI pilot.
enum natc_mode_t : int {
  natc_stopped = 0,   // path done
  natc_taxi = 1,      // also lining up for take-off
  natc_takeoff = 2,   // take-off roll and climb-out
  natc_fly_hdg = 3,
  natc_fly_pts = 4,
  natc_landing = 5,   // approach
  natc_rollout = 6,
};

// How a landing clearance ends.
enum ATCLandingType : int {
  atc_full_stop = 0,
  atc_touch_and_go = 1,
  atc_stop_and_go = 2,
  atc_low_approach = 3,
};

// Which way ATC wants a heading turn flown; the follower turns the short way.
enum ATCTurnDir : int { atc_turn_shortest = 0, atc_turn_left = 1, atc_turn_right = 2 };

inline constexpr int natc_landing_points = 81;
inline constexpr float natc_no_speed_limit = 999.0f;

class natc_class {
 public:
  float enroute_dis_m = 40000.0f;  // distance the en-route speed is read at
  int natc_mode = natc_stopped;
  int taxi_slow = 0;         // traffic ahead within 50 m
  int taxi_hold = 0;         // traffic ahead overlapping: hold position
  int takeoff_cleared = 0;
  int approach_cleared = 0;
  float tdz_lon = 0.0f, tdz_lat = 0.0f, tdz_ele = 0.0f;  // touchdown point of the cleared approach
  int landing_type = atc_full_stop;
  // The runway of the landing clearance, kept by value so that a rebuilt
  // airport table never leaves the follower holding a stale record.
  vec_rwy_struct landing_rwy;
  int landing_rwy_end = 0;
  float taxi_turn_radius = 0.0f;  // m
  float crumb_dis_prev = 0.0f;    // distance to the first crumb last frame, m
  int crumb_count_prev = 0;
  // The AI pilot's adaptive gains, 0.01 to 1.
  float gain_P = 1.0f, gain_Q = 1.0f, gain_R = 1.0f;
  float gain_Pdot = 1.0f, gain_Qdot = 1.0f, gain_Rdot = 1.0f;
  float gain_roll = 1.0f, gain_pitch = 1.0f, gain_yaw = 1.0f;
  float target_x = 0.0f, target_y = 0.0f, target_z = 0.0f;  // point steered to, local frame
  float acf_radius = 0.0f;        // size for traffic separation, m
  float target_psi = 0.0f;        // degrees: true heading plus the magnetic variation, 0..360
  float climb_pitch_max = 0.0f;   // degrees
  float target_alt_ft = 0.0f;
  float rotor_pitch_smooth = 0.0f;  // degrees
  float target_kias = 0.0f;       // negative asks for wheel braking and reverse
  float atc_speed_limit_kias = natc_no_speed_limit;
  float kias_smooth = 0.0f, kias_rate = 0.0f, kias_prev = 0.0f, throttle_trim = 0.0f;
  flt_class* owner_flt = nullptr;
  veh_class* owner_veh = nullptr;
  // The crumbs, first entry the next point: degrees, degrees, m above sea level.
  std::vector<float> crumb_lon, crumb_lat, crumb_ele;
  float leg_psi = 0.0f;  // true heading of the leg flown or taxied

  // Clearances. Altitudes arrive in metres, speeds in knots, headings in
  // degrees magnetic.
  void fly_hdg(float heading, ATCTurnDir dir = atc_turn_shortest);
  void set_alt(float lower_m, float upper_m);
  void cross_at_alt(double lat, double lon, float alt_m);
  void set_alt_cross_alt(float lower_m, float upper_m, double lat, double lon, float cross_lower_m,
                         float cross_upper_m);
  void set_speed(float kias, bool apply, bool second);
  void set_speed_between(float lower_kias, float upper_kias);
  void set_mach(float mach, bool apply, bool second);
  void cancel_speed_restrict() { atc_speed_limit_kias = natc_no_speed_limit; }
  void cleared_vis_app(int apt, const vec_rwy_struct& rwy, int end);
  void cleared_ils_app(int apt, const vec_rwy_struct& rwy, int end);
  void cleared_takeoff(const vec_rwy_struct& rwy, int end);
  void land_now(int apt, const vec_rwy_struct& rwy, int end, int type);
  void fly_to_pts(const double* lats, const double* lons, int count);
  void taxi_to_pts(const double* lats, const double* lons, int count);

  // A new flight: everything cleared, the targets where the aircraft is
  // (heading from the variation at its position) and its size for traffic.
  void init_for_flight();

  // Consumes the crumbs reached, steers and sets the targets; once per
  // flight-model sub-step of an ordinary computer-flown aircraft.
  void natc_per_frame();
  // Local position of crumb i; the aircraft's own position beyond the list.
  void crumb_xyz(int i, float* x, float* y, float* z) const;
  std::size_t crumb_count() const { return crumb_lon.size(); }

  // The two landing points of a runway end: point 1 the threshold of the
  // end landed on (moved in by its displaced threshold), point 2 the far
  // one; elevations are the terrain's, through the owner's probe cache.
  void set_tdz_loc(const vec_rwy_struct& rwy, int end, float* lon1, float* lat1, float* ele1, float* lon2,
                   float* lat2, float* ele2) const;

 private:
  void approach_cleared_to(const vec_rwy_struct& rwy, int end);
  void taxi_crumbs(float nose_x, float nose_z, float* speed_limit);
  void flying_crumbs(float ahead_x, float ahead_z);
  void ground_steering(float nose_x, float nose_z, float d1, float* offset_deg);
  void taxi_traffic();
  void landing_speeds(float vs0);
};

// Initial true heading (degrees, 0..360) from one point to another, over
// the short distances of airports and approaches.
float natc_true_heading(double lat1, double lon1, double lat2, double lon2);
