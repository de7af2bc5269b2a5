#pragma once
// The controller definitions: one compact record per controller position,
// read from the controller files or generated for airports. A record's
// index in vec_atc is the identity of the controller built from it.
#include <cstdint>
#include <string>
#include <vector>

#include "atc/atc_controller_role.h"
#include "atc/atc_geometry.h"

// One polygon prism of a controller's airspace.
using ATCPrism = ATCAirspacePolygon;

// The box of a definition without polygons: empty, min above max.
inline constexpr float atc_def_box_empty = 9.9e9f;

struct vec_atc_struct {
  ATCControllerRole role = atc_ControllerRole_Invalid;
  std::int32_t airport_index = -1;
  std::string file_path;  // empty for a generated definition
  std::int32_t block_begin = -1;
  std::int32_t block_end = -1;
  float west = atc_def_box_empty;
  float south = atc_def_box_empty;
  float east = -atc_def_box_empty;
  float north = -atc_def_box_empty;
  std::vector<std::uint16_t> frequencies;  // 10 kHz units, 12335 is 123.35 MHz

  bool IsGenerated() const { return file_path.empty(); }
  // The airport's identifier, or "-" for a definition without one.
  std::string AirportIcao() const;
  // The box as minimum and maximum per axis; an empty box spans everything.
  Bbox2 NormalisedBox() const;
};

extern std::vector<vec_atc_struct> vec_atc;

// Sets a prism's bounds and convex flag from its points.
void ATCFinishPrism(ATCPrism& prism);
