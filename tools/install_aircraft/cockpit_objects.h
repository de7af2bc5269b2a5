#pragma once
// The 3-D cockpit object of each install aircraft: the panel (textured by
// the panel itself), glareshield, seats and frame, and controls that move
// with the simulator's data and answer the mouse.
#include <string>
#include <vector>

#include "textured_object.h"

namespace cockpit_art {

enum class flight_control { yoke, cyclic };
enum class throttle_control { push_pull, quadrant, twist_grip };

struct cockpit_layout {
  std::string acf_path;  // relative to the install folder
  // The pilot's eye in the aircraft's frame, metres: x right, y up, z aft.
  float eye_x, eye_y, eye_z;
  float panel_half_width;  // m, about the centre line
  float panel_distance;    // m ahead of the eye
  float floor_below_eye;   // m
  float roof_above_eye;    // m
  flight_control control;
  throttle_control throttle;
  int engines;
};

const std::vector<cockpit_layout>& install_cockpits();

// "<aircraft file without .acf>_cockpit.obj", where the aircraft loader
// looks for it.
std::string cockpit_object_path(const cockpit_layout& c);

world_art::textured_object cockpit_object(const cockpit_layout& c);

}  // namespace cockpit_art
