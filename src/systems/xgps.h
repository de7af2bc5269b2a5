#pragma once
// The user aircraft's two GPS receivers: each flies a flight plan and
// shows its active leg in its receiver slot of navi.

inline constexpr int xgps_units = 2;

class xgps_class {
 public:
  int fms_index = 0;  // the flight plan flown, set on every call
  double from_x = 0.0, from_y = 0.0, from_z = 0.0;  // the leg's FROM waypoint, local metres
  double to_x = 0.0, to_y = 0.0, to_z = 0.0;        // its TO waypoint
  float from_lat = 0.0f, from_lon = 0.0f, from_elev = 0.0f;
  float to_lat = 0.0f, to_lon = 0.0f, to_elev = 0.0f;
  float dist_to_displayed = 0.0f;  // along the plan to the displayed entry, nautical miles
  // A destination has been found since the program started: until then
  // FROM and TO are no places, and the receiver is left without a course.
  bool has_leg = false;

  // One frame of flight plan fms shown in receiver slot (4 or 5) of navi:
  // sequencing, course, distance, cross-track and vertical-path deviations.
  // An entry without an identifier (the airport entry a plan reset leaves
  // for the editors to fill) names no place and is not flown to.
  void calc_per_frame(int fms, int slot);
};

inline xgps_class xgps[xgps_units];
