#pragma once
// A light of a design ("_lite"): an attachment, whose reference position and
// part are the light's, with the light's own values; and the light
// equipment switches of the whole aircraft ("_lite_equip").
#include "veh/veh_att.h"
#include "veh/veh_part_enums.h"

class io_pmap_class;

class veh_lite_class : public veh_att_class {
 public:
  veh_lite_type lite_type = veh_lite_type::landing;
  int index = 0;  // which light of its kind, 0 to max_index() - 1
  float dist = 0.0f;
  float width = 0.0f;
  float rgb[3] = {};

  veh_lite_class() = default;
  // A white light of the given kind at the reference position (x, y, z).
  veh_lite_class(veh_lite_type kind, float x, float y, float z, int which, float reach, float spread);

  // How many lights of this kind a design may have; 0 where the kind has
  // no index.
  int max_index() const;
  bool has_tint() const;
  bool has_dist_width() const;

  void io(io_pmap_class& map);
  bool operator==(const veh_lite_class&) const = default;
};

class veh_lite_equip_class {
 public:
  int land_lite_off_on_retract_EQ = 0;
  int taxi_lite_off_on_retract_EQ = 0;

  void io(io_pmap_class& map);
  bool operator==(const veh_lite_equip_class&) const = default;
};
