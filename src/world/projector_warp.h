#pragma once
// Redrawing the finished frame through a distortion mesh for curved
// screens and projectors that are not square to their screen: the frame is
// copied into a texture and drawn back over the world viewport on a 50 x 50
// cell grid moved by a perspective correction, corner offsets, edge bows and
// edge distortions, all preferences of reno.
#include <vector>

class reno_class;

// The picture captured and the texture that holds it, fixed on the first
// frame that warps.
struct projector_capture {
  int cap_dx = 0, cap_dy = 0;  // the window size, each side at most 2048
  int tot_dx = 1, tot_dy = 1;  // the smallest powers of two that hold it
  float tex_s2 = 0.0f, tex_t2 = 0.0f;  // the captured area's far edges in the texture
};
projector_capture projector_capture_for(int x_pix, int y_pix);

// Whether the frame is warped: a cylindrical or dome screen, or a corner
// offset or bow above 0.1 pixel ("shaped"). Distortions alone do not count.
bool projector_warp_on(const reno_class& r);
bool projector_warp_shaped(const reno_class& r);

// What the mesh is laid out for: the view's fields of view (degrees) and
// zoom factor, the window size and the world viewport (window pixels).
struct projector_view {
  float h_fov = 0.0f, v_fov = 0.0f, zoom = 1.0f;
  int win_dx = 0, win_dy = 0;
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};

struct projector_vertex {
  float s, t;  // texture coordinates in the captured picture
  float x, y;  // window pixels
};

// The mesh: 50 rows of 51 columns, each column a vertex on the row's lower
// edge, then one on its upper edge (rows of a quad strip). No rows when a
// field of view is not positive.
inline constexpr int projector_cells = 50;
std::vector<std::vector<projector_vertex>> projector_mesh(const reno_class& r, const projector_view& v,
                                                          const projector_capture& cap);

// The warp of the world frame, with its capture fixed on first use.
class projector_warp {
 public:
  // Copies the frame into texture slot 305 and draws it back through the
  // mesh; nothing while the warp is off. Main thread, after everything else
  // of the frame is drawn.
  void per_frame(const projector_view& v);

  projector_capture cap;
  int sized = 0;   // cap is set
  int inited = 0;  // the texture exists
};

// The frame's last step: the warp for the current view, window and reno.
void WORLD_projector_warp();
