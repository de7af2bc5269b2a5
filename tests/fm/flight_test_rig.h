#pragma once
// A flight-test rig for the install aircraft, flown by the whole flight
// model the way a test pilot flies a handbook's figures.
//
// The design is loaded into slot 1 of the global records (a computer-flown
// slot, so nothing process-wide is touched; the slot is given back as found)
// on Earth in the standard day, in calm air, over flat ground at sea level,
// 1/60 s steps.
// Simple controllers move the elevator, ailerons, rudder and throttle:
//   - pitch attitude on the elevator (with pitch-rate damping and an integral
//     that finds the trim), wings level on the ailerons, no sideslip on the
//     rudder (heading on the rudder and nose wheel while on the ground);
//   - outer loops: indicated airspeed on pitch (climbs and glides), climb
//     rate on pitch (level flight), indicated airspeed on the throttle.
// The steady figures are read with the energy method: holding an airspeed,
// the rate at which height plus the height the speed would buy changes is
// the aircraft's excess power, i.e. its rate of climb at that speed and
// power (negative: its sink). Level speed at a power is where that is 0.
//
// Units: speeds in knots (indicated = equivalent airspeed, which a
// computer-flown aircraft indicates; at sea level it is the calibrated
// airspeed), heights in metres above the ground, rates of climb in feet per
// minute, distances in feet where handbooks quote them so.
//
// Typical use:
//   flight_test_rig r(acf_path + "General Aviation/Pipit 4/Pipit 4.acf");
//   ASSERT_TRUE(r.loaded);
//   r.set_weight(r.v->acf_m_max, 0.5f);
//   flight_test_point p = r.hold_speed_at(300.0, 75.0f, 1.0f);
//   flight_test_report("Pipit 4", "best rate of climb", p.climb_fpm, 700.0, "fpm");
#include <functional>
#include <map>
#include <string>

#include "fm/flt.h"
#include "forces_rig.h"
#include "support/flight_test_report.h"
#include "veh/veh.h"

inline constexpr float ft_per_m = 3.2808399f;
inline constexpr float ms_per_kt = 0.51444444f;
inline constexpr float fpm_per_ms = 196.85039f;

// Controller gains. The defaults suit a light aircraft; a heavier or
// slower-answering design may need others (set them before flying).
struct flight_test_gains {
  float pitch = 0.08f;       // yoke per degree of pitch error
  float pitch_rate = 0.04f;  // yoke per degree/s of pitch rate (damping)
  float pitch_i = 0.04f;     // yoke per degree-second of pitch error
  float speed = 0.5f;        // degrees of pitch per knot of airspeed error
  float speed_i = 0.08f;     // degrees of pitch per knot-second
  float climb = 1.0f;        // degrees of pitch per m/s of climb-rate error
  float climb_i = 0.3f;      // degrees of pitch per metre of height error
  float throttle = 0.05f;    // throttle per knot of airspeed error
  float throttle_i = 0.01f;  // throttle per knot-second
  float roll = 0.05f;        // roll ratio per degree of bank
  float roll_rate = 0.02f;   // roll ratio per degree/s of roll rate
  float yaw = 0.05f;         // rudder ratio per degree of sideslip (air) or heading error (ground)
  float yaw_rate = 0.05f;    // rudder ratio per degree/s of yaw rate
};

// Means over a measuring window of steady flight.
struct flight_test_point {
  float kias = 0.0f, ktas = 0.0f;
  float climb_fpm = 0.0f;  // excess power as a rate of climb at constant speed
  float vvi_fpm = 0.0f;    // the rate of climb actually flown
  float pitch_deg = 0.0f, alpha_deg = 0.0f;
  float throttle = 0.0f, yoke_pitch = 0.0f;
  float engine_rpm = 0.0f, prop_rpm = 0.0f;
  float lift_to_drag = 0.0f;  // aerodynamic lift over aerodynamic drag
  float load_factor = 0.0f;   // aerodynamic lift over weight
  float speed_spread_kt = 0.0f;  // largest departure from the mean speed
  // Horizontal distance over height lost (meaningful when sinking).
  float glide_ratio() const;
};

struct flight_test_stall {
  float kias = 0.0f;  // the least airspeed at which the lift still held the weight
  bool lift_lost = false;       // the lift fell below the weight (a wing stall)
  bool elevator_limit = false;  // the elevator reached its stop first
};

struct flight_test_takeoff {
  bool lifted_off = false;
  float ground_roll_ft = 0.0f;  // brake release to the last wheel leaving the runway
  float liftoff_kias = 0.0f;
  float to_50ft_ft = 0.0f;  // brake release to 50 ft above the runway (0 if not reached)
  float to_35ft_ft = 0.0f;  // the same to 35 ft, the screen height of transport aircraft
  float max_bank_deg = 0.0f;
  float max_heading_error_deg = 0.0f;
};

// How a take-off is flown beyond its rotation speed and climb pitch.
struct flight_test_takeoff_options {
  float rotate_deg_s = 0.0f;  // pitch rate of the rotation; 0: as fast as the elevator raises the nose
};

class flight_test_rig {
 public:
  // Loads the install design at acf_rel (below the repository's install
  // folder) into slot 1; loaded tells whether that worked. Full fuel.
  explicit flight_test_rig(const std::string& acf_rel);
  ~flight_test_rig();
  flight_test_rig(const flight_test_rig&) = delete;
  flight_test_rig& operator=(const flight_test_rig&) = delete;

  // ---- loading and configuration ----
  // Fuel as a share of the design's capacity, spread over the tanks by
  // their design ratios. Keeps any payload.
  void set_fuel(float share);
  // A total mass (kg) with fuel_share of the capacity aboard; the rest is
  // payload at the centre of gravity. A total below empty plus fuel gets no
  // payload. Gives back the total now aboard.
  float set_weight(float total_kg, float fuel_share);
  float weight_kg() const;
  // Flap handle (0 up, 1 full), surfaces there at once.
  void set_flaps(float handle_ratio);
  void set_gear(bool down);
  // Every wing's airfoil named in renames (the propeller's blades keep
  // theirs) flies on the file it maps to,
  // found in the "Airfoils/" folder of the install folder install (ending
  // in "/"); the flight properties are built anew. False when one cannot
  // be had.
  bool use_airfoils(const std::string& install, const std::map<std::string, std::string>& renames);

  // ---- starting a flight ----
  // In the air at height_m over the ground, heading north at ktas true
  // airspeed along a level path, pitched pitch_deg, engines running at
  // throttle, controllers reset, one step flown so the air data are current.
  void release(double height_m, float ktas, float pitch_deg, float throttle);
  // At rest on the runway on all wheels, heading north, engines running at
  // throttle, parking brake set, settled for settle_s seconds.
  void stand_on_runway(float throttle, float settle_s = 3.0f);

  // ---- flying ----
  // One 1/60 s step of the whole simulation without a pilot: the systems
  // step of a computer-flown slot (hydraulics at pressure, engines running
  // on the fuel aboard), each engine's running flag held at
  // engines_running, deflections, forces and integration.
  void step();
  void set_throttle(float ratio);
  // Inner loops, one call per step before step(): they set the yoke.
  void hold_pitch(float pitch_deg);
  void hold_wings_level();
  void hold_heading_on_ground(float heading_deg);
  // Outer loops, one call per step: they give the pitch or throttle to hold.
  float pitch_for_speed(float kias);
  float pitch_for_climb(float climb_ms);
  float throttle_for_speed(float kias);

  // ---- steady figures ----
  // Elevator holds kias with the throttle fixed: settle, then measure over
  // window_s. Starts from the present state.
  flight_test_point hold_speed(float kias, float throttle, float settle_s = 30.0f, float window_s = 10.0f);
  // The same after a fresh release at height_m (the pitch guess is the last
  // point's): the way to compare speeds at one height.
  flight_test_point hold_speed_at(double height_m, float kias, float throttle, float settle_s = 30.0f,
                                  float window_s = 10.0f);
  // Elevator holds the height, throttle holds kias: trimmed level flight.
  flight_test_point trim_level(float kias, float settle_s = 40.0f, float window_s = 10.0f);
  // The speed of the best rate of climb at height_m and throttle: the
  // speeds tried and a parabola through the best three.
  flight_test_point best_climb(double height_m, float throttle, float lo_kias, float hi_kias, float step_kias);
  // The level speed at throttle and height_m: where the excess power is 0,
  // found by regula falsi between lo_kias (must climb) and hi_kias (must
  // sink). Gives the point nearest to 0.
  flight_test_point level_speed(double height_m, float throttle, float lo_kias, float hi_kias);
  // From a release at height_m and start_kias, idle power, slows at
  // decel_kt_s until the lift can no longer hold the weight.
  flight_test_stall stall(double height_m, float start_kias, float decel_kt_s = 1.0f);
  // Standing start on the runway at full throttle with the present flaps:
  // brakes off, the nose raised towards climb_pitch_deg from rotate_kias.
  flight_test_takeoff takeoff(float rotate_kias, float climb_pitch_deg, float max_s = 90.0f,
                              const flight_test_takeoff_options& options = {});

  bool loaded = false;
  forces_rig env;  // Earth, standard weather, flat ground at sea level
  flt_class& f;
  veh_class* v = nullptr;
  flight_test_gains gains;
  // What step() holds each engine's running flag at.
  float engines_running = 1.0f;
  // Whether step() keeps the aircraft over the frame's origin. The frame is
  // flat while gravity points at the planet's centre, so away from the
  // origin gravity leans back along the path: 30 km out, level flight costs
  // 0.5 % of the weight in thrust, which a fast aircraft's long level runs
  // would count as drag. Runs that measure distance over the ground keep it
  // off.
  bool stay_over_origin = false;

 private:
  void reset_controllers();
  // Flies one step of fly() at a time for settle_s, then measures the
  // means and the excess power over window_s.
  flight_test_point settle_and_measure(const std::function<void()>& fly, float settle_s, float window_s);

  std::string app_path_was;
  std::size_t veh_count_was = 0;
  flt_class flt_was;
  float pitch_int = 0.0f;     // the elevator's integral: the trim it found
  float pitch_ref = 0.0f;     // the outer loops' integral: the pitch they found
  float throttle_ref = 0.0f;  // the speed-on-throttle integral
  double height_ref = 0.0;    // the height level flight holds
  float last_pitch = 2.0f;    // a pitch guess for the next release
};

// Height (m) plus the height the speed would buy: what a glide spends and
// a climb gains.
double flight_energy_height(const flt_class& f);

// Standard-day density ratio at h metres.
float isa_sigma(double height_m);
