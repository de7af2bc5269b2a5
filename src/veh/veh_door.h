#pragma once
// A door, canopy or speed brake of a design ("_door" and "_sbrk" share it).
class io_pmap_class;
class OBJ_create;

inline constexpr int door_rows = 4;  // the shape is door_rows x door_rows points

class veh_door_class {
 public:
  int type = 0;  // 0 for none
  float area = 0.0f;  // sq ft
  float xyz[3] = {};  // ft
  float geo[door_rows][door_rows][3] = {};
  float nrm[door_rows][door_rows][3] = {};
  float axi_rot = 0.0f;  // hinge axis, deg
  float inn_s1 = 0.0f;
  float out_s1 = 0.0f;
  float ext_ang = 0.0f;  // deg
  float inn_t1 = 0.0f;
  float out_t1 = 0.0f;
  float ret_ang = 0.0f;  // deg
  float inn_s2 = 0.0f;
  float out_s2 = 0.0f;
  float ang_now = 0.0f;  // deg
  float inn_t2 = 0.0f;
  float out_t2 = 0.0f;

  // Fills the 4 x 4 grid from its corners [0][0], [0][3], [3][3], [3][0]
  // (x, y, z each; they may point into geo itself) and sets area to the
  // panel's area seen along the longitudinal axis.
  void set_door_geo(float* p1, float* p2, float* p3, float* p4);

  // Draws the panel at its current angle, outside and inside faces;
  // orientation 0 is a speed brake, any other a door.
  void plot_door(int orientation, OBJ_create* builder) const;

  void io(io_pmap_class& map);
  bool operator==(const veh_door_class&) const = default;
};
