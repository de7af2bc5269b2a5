#pragma once
// The ATC clearance follower of one aircraft: what the controller cleared
// it to do, and the route it was given.
#include <vector>

class flt_class;
class veh_class;

struct natc_point {
  double x = 0.0, z = 0.0;  // local frame, m
};

class natc_class {
 public:
  float dist_to_landing_m = 40000.0f;  // kept up to date by the ATC aircraft model
  int lateral_mode = 0;
  int vertical_mode = 0;
  float held_heading = 0.0f;  // degrees true
  float held_altitude = 0.0f; // m
  float scale[9] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  float speed_restriction = 999.0f;  // kt; 999 means none

  flt_class* flt_link = nullptr;
  veh_class* veh_link = nullptr;
  std::vector<natc_point> route;
  std::vector<natc_point> taxi_route;
  std::vector<natc_point> crumbs;

  // Holds the given magnetic heading (true heading plus variation kept in
  // 0..360) in lateral mode 3.
  void fly_hdg(float magnetic_heading);
  void cancel_speed_restrict() { speed_restriction = 999.0f; }
};
