#pragma once
// The moving and fixed objects on the water: an aircraft carrier, a
// frigate, sail boats, balloons, an oil rig and a platform, one slot each,
// with the carrier's catapult and arresting wire.
#include <array>

class xcam_class;
struct obj_mod_struct;

inline constexpr int boat_count = 19;
// Slot roles.
inline constexpr int boat_carrier = 0;
inline constexpr int boat_frigate = 1;
inline constexpr int boat_first_sail = 2;
inline constexpr int boat_last_sail = 12;
inline constexpr int boat_first_balloon = 13;
inline constexpr int boat_oil_rig = 17;
inline constexpr int boat_platform = 18;

class boat_class {
 public:
  float x = 0.0f;  // local position, metres
  float y = 0.0f;
  float z = 0.0f;
  float psi = 0.0f;  // heading, degrees true
  float vx = 0.0f;   // local velocity, m/s
  float vy = 0.0f;
  float vz = 0.0f;
  float theta = 0.0f;  // pitch and roll, degrees
  float phi = 0.0f;
  float roll_rate = 0.0f, pitch_rate = 0.0f, turn_rate = 0.0f;  // rad/s
  // Whether a region load found open water for the ship; one that found
  // none still stands where it was, perhaps on land.
  bool afloat = false;

  // Loads the ships' objects on first use; false when one is missing, and
  // the ships are then off for the run.
  static bool boats_ready();
  // Sails the ships away from land and the region's edge and rocks them on
  // the waves, once per frame.
  static void boat_per_frame();
  // Moves navaid records 0 to 7 to the carrier's landing point and the
  // frigate's deck, and keeps the landing-signal vector.
  static void boat_move_navaids();
  // Per rendering pass: the wakes, the carrier's deck service, then the
  // objects.
  static void plot_boats(xcam_class* cam, int pass);
  // The carrier deck: the blast deflector, the arresting wire and the
  // catapult hook-up of the user's aircraft.
  static void plot_a_carr(xcam_class* cam);
  // Where the centre of gravity of the aircraft in slot stands on this
  // carrier's catapult shuttle (local frame), and its heading; advances the
  // shuttle while a launch is under way.
  void current_cat_loc_for_acf(int slot, double* cat_x, double* cat_y, double* cat_z, float* heading) const;

  // The user's aircraft less the carrier's landing point (local frame),
  // for the landing-signal officer.
  static inline float lso_vec[3] = {};
  // The jet-blast deflectors, 0 down to 1 up: left and right front, left
  // and right rear.
  static inline float blast_def[4] = {};
  // The loaded object of each slot; the sail boats share slot 2's. Null
  // until loaded, or when an object is missing (the ships are then off).
  static inline obj_mod_struct* obj[boat_count] = {};
  // The objects' library paths by slot; empty for slots drawn with another's.
  static const char* const object_path[boat_count];
};

extern std::array<boat_class, boat_count> boat;

// Puts the ship navaids out of use (latitude 90) while there are no ships.
void boat_park_navaids();

// Whether the balloons fly and are drawn: enabled, and warm, clear
// daylight at the user's aircraft.
bool boat_balloon_weather();

// A vector in a slot's body axes (x right, y up, z aft) turned into the
// local frame by roll, pitch and heading (degrees).
void boat_body_to_local(float phi, float theta, float psi, const float in[3], float out[3]);
