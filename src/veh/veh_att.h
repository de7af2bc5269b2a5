#pragma once
// An object fixed to a part of the aircraft: a weapon attachment ("_wpna"),
// an attached object ("_obja") and the base of every light.
#include <string>

#include "veh/veh_part_enums.h"

class io_pmap_class;

class veh_att_class {
 public:
  std::string v10_att_file_stl;  // the object file; empty for an empty slot
  int v10_att_part = -1;  // the part index it follows; -1 the aircraft itself
  int v10_steers_with_gear = 0;
  gear_att_mode gear_attach_mode = gear_att_mode::strut;
  int v10_is_internal = 0;
  // Per axis: the stored reference position and angle relative to the
  // part, then the current ones in the aircraft frame, computed every frame
  // and never stored.
  float v10_att_x_acf_prt_ref = 0.0f;
  float v10_att_psi_ref = 0.0f;
  float v10_att_x_acf_prt_now = 0.0f;
  float v10_att_psi_now = 0.0f;
  float v10_att_y_acf_prt_ref = 0.0f;
  float v10_att_the_ref = 0.0f;
  float v10_att_y_acf_prt_now = 0.0f;
  float v10_att_the_now = 0.0f;
  float v10_att_z_acf_prt_ref = 0.0f;
  float v10_att_phi_ref = 0.0f;
  float v10_att_z_acf_prt_now = 0.0f;
  float v10_att_phi_now = 0.0f;

  void io(io_pmap_class& map);
  // Recomputes the now values from the reference ones and the current
  // state of the part followed, on the design and flight state of the slot.
  void update_ref_to_now_per_frame(int slot);
  bool operator==(const veh_att_class&) const = default;
};
