#pragma once
// What the HUD elements share while one HUD pass runs: the conformal
// angle-to-offset projection, the flight-path offsets and the side of the
// element being drawn. Main thread only.

inline constexpr int hud_view_forward_panel = 0;
inline constexpr int hud_view_forward_hud = 12;
inline constexpr int hud_view_3d_look = 14;
inline constexpr int hud_view_3d_mouse = 15;
inline constexpr float hud_angle_limit_deg = 89.0f;

struct hud_projection {
  float half_w = 0.0f;    // half the window, panel units
  float half_h = 0.0f;
  float tan_hx = 1.0f;    // tangents of the zoomed half fields of view
  float tan_vy = 1.0f;
  float fx = 0.0f, fy = 0.0f;  // flight-path offsets, units of the element drawn
  float vz = 0.0f;             // body-axis velocity along the nose, negative forward
};

extern hud_projection hud_now;

// A direction a degrees off the view axis as an offset of an element of
// that size: across (hud_h) and up (hud_v). Angles beyond 89 degrees are
// taken as 89.
float hud_offset(float a_deg, float half, float tan_half_fov, float size);
float hud_h(float a_deg);
float hud_v(float a_deg);

// The combiner's position after one more call: it moves a tenth of a
// second towards deployed (on) or stowed, unclamped.
float hud_deploy_step(float rat, bool on, float frame_period);
// Whether this pass draws the symbology: always in the HUD view; in the
// panel and 3-D cockpit views once deployed, switched on, working and on
// the lit layer.
bool hud_symbology_drawn(int view_type, float rat, bool on, bool failed, bool lit_pass);

class flt_class;
class veh_class;
// The HUD glass in window pixels: centred across the window and on the
// HUD's height in the view, reaching the design's half-width and
// half-height either way.
void hud_glass_box_px(const veh_class& v, float* left, float* bottom, float* right, float* top);

// The angle of attack the HUD shows: faded in between 1 and 2 m/s of true
// airspeed.
float hud_shown_alpha(const flt_class& f);

// The element's side: 0 pilot, 1 copilot.
int hud_side();

// The elements of the other Parts, drawn with the element current and its
// origin placed.
void hud_horizon();
// Draws the tape, readout or annunciator of type; false for a type that is
// none of them.
bool hud_readout(int type);
