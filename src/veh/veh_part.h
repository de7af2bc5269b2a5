#pragma once
// A shaped part of the airframe ("_part"), one per part index 0 to 94; its
// shape is a grid of cross-sections of points.
#include <array>

class aifl_one_class;
class io_pmap_class;
class veh_class;

inline constexpr int part_sections = 20;  // cross-sections of a shape
inline constexpr int part_points = 18;    // points per cross-section

// What a wing-like part's skin was last lofted from: the ribs, angles and
// chords the flight model moves or could change during a flight. The
// control-surface layout and the airfoils' shapes change only where the
// whole aircraft's geometry is built again. It belongs to the skin, not to
// the design's value: parts compare equal whatever their skins were built
// from.
struct part_loft_key {
  static constexpr int numbers_count = 75;
  const aifl_one_class* root_foil = nullptr;
  const aifl_one_class* tip_foil = nullptr;
  std::array<float, numbers_count> numbers{};
  bool valid = false;
  bool same_as(const part_loft_key& o) const;
  bool operator==(const part_loft_key&) const { return true; }
};

class veh_part_class {
 public:
  unsigned char part_specs_eq = 0;  // the part exists
  unsigned char part_specs_invis = 0;
  unsigned char part_specs_unused1 = 0;
  unsigned char part_specs_unused2 = 0;
  float part_x = 0.0f;  // ft
  float part_psi = 0.0f;
  float aero_x_os = 0.0f;
  float area_frnt = 0.0f;
  int patt_prt = 0;  // the part this one is attached to
  float part_y = 0.0f;
  float part_the = 0.0f;
  float aero_y_os = 0.0f;
  float area_side = 0.0f;
  int patt_con = 0;
  float part_z = 0.0f;
  float part_phi = 0.0f;
  float aero_z_os = 0.0f;
  float area_vert = 0.0f;
  float patt_rat = 0.0f;
  float part_cd = 0.0f;
  float scon = 0.0f;
  float damp = 0.0f;
  int part_tex = 0;
  float top_s1 = 0.0f;
  float bot_s1 = 0.0f;
  float top_t1 = 0.0f;
  float bot_t1 = 0.0f;
  float top_s2 = 0.0f;
  float bot_s2 = 0.0f;
  float top_t2 = 0.0f;
  float bot_t2 = 0.0f;
  float part_rad = 0.0f;
  int s_dim = 0;  // cross-sections in use
  int r_dim = 0;  // points per cross-section in use
  float geo_xyz[part_sections][part_points][3] = {};
  float nrm_xyz[part_sections][part_points][3] = {};
  float st[part_sections][part_points][2] = {};
  unsigned char locked[part_sections][part_points] = {};
  part_loft_key loft_key;  // set by build_part_geo for a wing-like part

  void io(io_pmap_class& map);
  bool operator==(const veh_part_class&) const = default;

  // Recomputes the front, side and top areas and the aerodynamic centre,
  // and adds the skin area and the shell moments of inertia (per unit of
  // skin mass) to the caller's sums, every skin point offset by (x0, y0,
  // z0). The caller clears the sums.
  void get_part_mi_s(float x0, float y0, float z0, float* area, float* Jx, float* Jy, float* Jz);
  // Orientation on the aircraft (degrees) of part n of the aircraft in
  // slot, and the body-axis position of its skin point at ring point j and
  // fractional station t.
  void get_part_attach(int slot, int n, float t, int j, float* psi, float* the, float* phi, float* x, float* y,
                       float* z) const;
  // Normal force, side force and drag (N) in a flow (u across, v up, w
  // along the part, m/s, in the part's axes) of density rho and speed of
  // sound a.
  void get_part_forces(float rho, float a, float u, float* Fn, float v, float* Fs, float w, float* Fd) const;
  // Builds or completes the skin of part `part` of design (null for a
  // stand-alone body such as a weapon): lofts a wing-like part (0 to 55)
  // from its airfoils and ribs and stores its hinge points on the wing
  // record, then the unit normals of every part, and with textures set the
  // texture coordinates.
  void build_part_geo(veh_class* design, int part, int textures);
  // The same without textures, skipped when the skin is already lofted from
  // what the wing record holds now: the flight model asks for it every step
  // while a wing's geometry seldom changes.
  void update_part_geo(veh_class* design, int part);
  // The aircraft editor's smoothing of the shape, one undo step per call:
  // mode 0 rounds each cross-section toward an ellipse, any other mode also
  // evens the shape along its length and keeps its mean size. Locked points
  // never move. Defined only in the aircraft editor's build.
  void smoothit(int mode);
  float smoothit_ret_y_center(int station) const;  // the station's mean height
  float smoothit_ret_ave_rad() const;              // mean radius over the inner stations
};
