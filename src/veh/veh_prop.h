#pragma once
// A propeller or rotor of a design ("_prop").
class io_pmap_class;

inline constexpr int prop_rings = 10;  // blade-element rings of a disc

class veh_prop_class {
 public:
  // 0 fixed, 1 constant RPM, 2 manual pitch, 3 main rotor, 4 constant tip
  // Mach, 5 tail rotor, 6 lift fan, 7 VTOL cyclic.
  int prop_type = 0;
  int prop_ducted = 0;
  float prop_dir = 0.0f;    // direction of rotation
  float num_blades = 0.0f;  // a count, held as a float
  float prop_mass = 0.0f;
  float prop_mi_rpm = 0.0f;
  int prop_clutch_EQ = 0;
  float prop_gear_rat = 0.0f;  // engine turns per propeller turn
  float min_pitch = 0.0f;      // deg
  float max_pitch = 0.0f;      // deg
  float des_rpm_prp = 0.0f;
  float des_kts_acf = 0.0f;
  float discarea = 0.0f;
  float ringarea[prop_rings] = {};

  void io(io_pmap_class& map);
  bool operator==(const veh_prop_class&) const = default;
};
