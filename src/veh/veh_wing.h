#pragma once
// A lifting surface of a design ("_wing"): entries 0 to 7 are the blades of
// propellers 1 to 8, the rest wings, stabilisers, other wings and pylons.
#include <string>

class aifl_one_class;
class io_pmap_class;

inline constexpr int wing_els = 10;   // elements of a surface
inline constexpr int wing_ribs = 11;  // ribs between and around the elements
inline constexpr int wing_pts = 20;   // rows of the element point arrays

// The elements a control surface spans, derived after loading and not in
// the file: el_start is the first element that carries the surface, el_end
// one past the last; 10 and 0 when no element does.
struct wing_el_span {
  float el_start = 0.0f;
  float el_end = 0.0f;
  bool operator==(const wing_el_span&) const = default;
};

class veh_wing_class {
 public:
  // Defined once in the source file: the record is large, and copies made
  // inline in every file that includes it cost most of the build.
  veh_wing_class();
  veh_wing_class(const veh_wing_class&);
  veh_wing_class(veh_wing_class&&) noexcept;
  veh_wing_class& operator=(const veh_wing_class&);
  veh_wing_class& operator=(veh_wing_class&&) noexcept;
  ~veh_wing_class();
  float is_right_mult = 0.0f;  // +1 right side, -1 left side
  int rev_con = 0;
  int els = 0;  // elements the surface is divided into
  float Croot = 0.0f;
  float Ctip = 0.0f;
  float semilen_SEG = 0.0f;
  float semilen_JND = 0.0f;
  float average_mac = 0.0f;
  float chord_piv = 0.0f;
  float oswalds_e = 0.0f;
  float AR_geo = 0.0f;
  float TR_geo = 0.0f;
  float delta_fac = 0.0f;
  float sla1_effect = 0.0f;
  float sla2_effect = 0.0f;
  float base_wash_subsonic = 0.0f;
  float base_wash_supersonic = 0.0f;
  float dihed_design = 0.0f;
  float dihed_full_up = 0.0f;
  float dihed_root_inc = 0.0f;
  int var_dihed = 0;
  float sweep_design = 0.0f;
  float sweep_full_aft = 0.0f;
  float sweep_root_inc = 0.0f;
  int var_sweep = 0;
  float incid_full_up = 0.0f;
  float incid_chrd_inc = 0.0f;
  int var_incid = 0;
  float retract_max = 0.0f;
  float retract_now = 0.0f;
  int var_retract = 0;
  float dihed_el[wing_els] = {};
  float sin_dihed_el[wing_els] = {};
  float cos_dihed_el[wing_els] = {};
  float chord_for_RIB[wing_ribs] = {};
  float c_off_for_RIB[wing_ribs] = {};
  float c_rat_for_RIB[wing_ribs] = {};
  float incidence[wing_els] = {};
  float inc_incid[wing_els] = {};
  int inc_ailn1[wing_els] = {};
  int inc_ailn2[wing_els] = {};
  int inc_elev1[wing_els] = {};
  int inc_elev2[wing_els] = {};
  int inc_rudd1[wing_els] = {};
  int inc_rudd2[wing_els] = {};
  int inc_vect[wing_els] = {};
  int inc_trim[wing_els] = {};
  int ailn1[wing_els] = {};
  int ailn2[wing_els] = {};
  int elev1[wing_els] = {};
  int elev2[wing_els] = {};
  int rudd1[wing_els] = {};
  int rudd2[wing_els] = {};
  int spoi1[wing_els] = {};
  int spoi2[wing_els] = {};
  int yawbr[wing_els] = {};
  int sbrk1[wing_els] = {};
  int sbrk2[wing_els] = {};
  int flap1[wing_els] = {};
  int flap2[wing_els] = {};
  int slat1[wing_els] = {};
  int slat2[wing_els] = {};
  // The span of each surface list above but the slats.
  wing_el_span ailn1_span, ailn2_span, elev1_span, elev2_span, rudd1_span, rudd2_span, spoi1_span, spoi2_span,
      yawbr_span, sbrk1_span, sbrk2_span, flap1_span, flap2_span;
  float ca_xyz[wing_pts][3] = {};
  float co_xyz[wing_pts][3] = {};
  float crib_x_arm[wing_ribs] = {};  // ft, rib 0 at the root
  float crib_y_arm[wing_ribs] = {};
  float crib_z_arm[wing_ribs] = {};

  // Not in the file: the flight model writes the bending every frame and
  // the attached objects read it.
  float flex_ang = 0.0f;  // tip flex angle, radians
  float flex_rad = 0.0f;  // flex length / flex angle
  float flex_len = 0.0f;
  float flex_spare = 0.0f;

  // The airfoils by file name, each with its record in the airfoil library,
  // which the library owns; copies share it.
  std::string afl_file_R0;
  const aifl_one_class* afl_R0 = nullptr;
  std::string afl_file_R1;
  const aifl_one_class* afl_R1 = nullptr;
  std::string afl_file_T0;
  const aifl_one_class* afl_T0 = nullptr;
  std::string afl_file_T1;
  const aifl_one_class* afl_T1 = nullptr;

  // The x position of a fractional rib position, kept within the segment
  // that holds it: before rib 0 gives rib 0, beyond the tip gives the tip.
  float get_wing_rib_x(float rib) const;

  void io(io_pmap_class& map);
  bool operator==(const veh_wing_class&) const = default;
};
