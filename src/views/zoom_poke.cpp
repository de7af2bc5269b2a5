/*
 * Carries out one view or movement command. The code is relayed and recorded as it came, single
 * presses that have no use are dropped, and a fast code is folded onto its slow twin with larger
 * steps. The remaining code then moves the targets for head, orbit and zoom, and goes on either to
 * the camera movement or to the view selection. Nearly all results are left in the shared zoom
 * object, whose targets other code eases towards.
 */
#include <algorithm>
#include <cmath>

#include "apt/apt_geometry.h"
#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "net/inet_view.h"
#include "placement/reset_flt.h"
#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "shell/x_input.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/view_math.h"
#include "views/view_tunables.h"
#include "views/zoom.h"
#include "views/zoom_showoff.h"
#include "world/colr.h"
#include "world/yter.h"

namespace {

// Command codes: the view commands and the general movement commands.
constexpr int code_free_camera = 275;
// The codes are the command indices that callers pass in, so the numbers must not be changed on
// their own.
constexpr int code_forward_with_panel = 276;
constexpr int code_forward_with_hud = 277;
constexpr int code_forward_with_nothing = 278;
constexpr int code_linear_spot = 279;
constexpr int code_still_spot = 280;
constexpr int code_runway = 281;
constexpr int code_circle = 282;
constexpr int code_tower = 283;
constexpr int code_ridealong = 284;
constexpr int code_track_weapon = 285;
constexpr int code_chase = 286;
constexpr int code_3d_cmnd_look = 287;
constexpr int code_3d_mouse_look = 288;
constexpr int code_cinema_verite = 290;
constexpr int code_sunglasses = 292;
constexpr int code_night_vision = 293;
constexpr int code_glance_left = 294;
constexpr int code_glance_right = 295;
constexpr int code_up_left = 296;
constexpr int code_up_right = 297;
constexpr int code_straight_up = 298;
constexpr int code_straight_down = 299;
constexpr int code_back = 300;
constexpr int code_path_toggle = 301;
constexpr int code_path_reset = 302;
constexpr int code_physics_model = 303;
constexpr int last_view_code = 305;

constexpr int code_left = 843, code_right = 844, code_up = 845, code_down = 846;
constexpr int code_forward = 847, code_backward = 848;
constexpr int code_zoom_in = 849, code_zoom_out = 850;
constexpr int code_first_fast = 851, code_last_fast_move = 858;
constexpr int code_rot_up = 859, code_rot_down = 860, code_rot_left = 861, code_rot_right = 862;
constexpr int code_first_fast_rot = 863, code_last_fast_rot = 866;
// The fast codes repeat the slow ones in the same order, so one subtraction finds the twin: 851 -
// 8 = 843 for a move, 863 - 4 = 859 for a rotation. Reordering either group breaks this.
constexpr int fast_move_shift = code_first_fast - code_left;
constexpr int fast_rot_shift = code_first_fast_rot - code_rot_up;

// What each mode command selects.
struct mode_command {
  int code;
  int mode;
};
// Only commands that need nothing beyond the new mode belong here. Those that must place a camera
// or flip a switch are handled in view_command.
constexpr mode_command kModeCommands[] = {
    {code_forward_with_panel, view_forward_with_panel},
    {code_forward_with_hud, view_forward_with_hud},
    {code_forward_with_nothing, view_forward_with_nothing},
    {code_circle, view_circle},
    {code_tower, view_tower},
    {code_ridealong, view_ridealong},
    {code_track_weapon, view_track_weapon},
    {code_chase, view_chase},
    {code_3d_cmnd_look, view_3d_cockpit_cmnd_look},
    {code_3d_mouse_look, view_3d_cockpit_mouse_look},
    {code_glance_left, view_left_90},
    {code_glance_right, view_right_90},
    {code_up_left, view_up_left},
    {code_up_right, view_up_right},
    {code_straight_up, view_straight_up},
    {code_straight_down, view_straight_down},
    {code_back, view_back},
};

// The 2-D directions that rot_left and rot_right step through: the next
// mode for modes 0 to 7.
constexpr int kRotLeftNext[8] = {1, 3, 0, 5, 2, 7, 4, 6};
// Runs the ring of the left table backwards, 0, 2, 4, 6, 7, 5, 3, 1 and back to 0, so a step to
// one side is undone by a step to the other.
constexpr int kRotRightNext[8] = {2, 0, 4, 1, 6, 3, 7, 5};

// The change for one call: angle in degrees, head and camera in metres, and the two zooms as
// factors.
struct steps {
  double angle, head, camera, zoom_in, zoom_out;
};

steps step_sizes(bool fast, int held)
{
  // Steps scale with the frame time, so a held key moves at the same speed at any frame rate. At
  // 0.02 s a slow turn is 0.6 degrees and a slow camera move 0.8 m.
  const double dt = xtim.smoothed_frame_period;
  // Turning slows down with magnification, so at zoom 2 the same key turns half as far. A zoom of
  // 0 or less counts as 1 to avoid a division by zero.
  const double z = zoom.zoom_rat_now > 0.0 ? zoom.zoom_rat_now : 1.0;
  steps s{(fast ? 150.0 : 30.0) * dt / z, (fast ? 2.0 : 0.2) * dt, (fast ? 400.0 : 40.0) * dt, 0.0, 0.0};
  if (held) {
    // A held zoom compounds frame by frame: at 0.02 s the slow factors are 1.01 and 0.99.
    s.zoom_in = 1.0 + (fast ? 5.0 : 0.5) * dt;
    s.zoom_out = 1.0 - (fast ? 5.0 : 0.5) * dt;
  } else {
    s.zoom_in = fast ? 10.0 : 1.5;
    s.zoom_out = fast ? 0.1 : 2.0 / 3.0;
  }
  return s;
}

// Modes in this range also index the rotation tables, which have eight entries, so the range must
// stay within 0 to 7.
bool panel_direction(int mode) { return mode >= view_forward_with_panel && mode <= view_back; }

// Moves the targets whatever view is shown, so the orbit or head angles can change while another
// view is in use. Headings wrap round, while pitches stop at their limits, 90 degrees for the head
// and 80 for the orbit.
void step_targets(int code, const steps& s)
{
  switch (code) {
    case code_rot_left: zoom.head_psi = view_wrap_360(zoom.head_psi - s.angle); break;
    case code_rot_right: zoom.head_psi = view_wrap_360(zoom.head_psi + s.angle); break;
    case code_rot_up: zoom.head_the = std::clamp(zoom.head_the + s.angle, -90.0, 90.0); break;
    case code_rot_down: zoom.head_the = std::clamp(zoom.head_the - s.angle, -90.0, 90.0); break;
    case code_zoom_in: zoom.zoom_rat *= s.zoom_in; break;
    case code_zoom_out: zoom.zoom_rat *= s.zoom_out; break;
    case code_left: zoom.orb_psi = view_wrap_360(zoom.orb_psi - s.angle); break;
    case code_right: zoom.orb_psi = view_wrap_360(zoom.orb_psi + s.angle); break;
    case code_up: zoom.orb_the = std::clamp(zoom.orb_the + s.angle, -80.0, 80.0); break;
    case code_down: zoom.orb_the = std::clamp(zoom.orb_the - s.angle, -80.0, 80.0); break;
    // The distance is divided by the zoom-in factor, so going forward brings the orbit closer by a
    // share of what is left and never reaches 0: 100 m becomes about 99 m at a factor of 1.01.
    case code_forward: zoom.orb_dis /= s.zoom_in; break;
    case code_backward: zoom.orb_dis /= s.zoom_out; break;
    default: break;
  }
}

// The panel is scrolled over a grid of three by three positions, and a step at an edge has no
// effect. Up lowers pan_iy.
void step_panel(int code)
{
  if (code == code_left) zoom.pan_ix = std::max(zoom.pan_ix - 1, 0);
  if (code == code_right) zoom.pan_ix = std::min(zoom.pan_ix + 1, 2);
  if (code == code_up) zoom.pan_iy = std::max(zoom.pan_iy - 1, 0);
  if (code == code_down) zoom.pan_iy = std::min(zoom.pan_iy + 1, 2);
}

void move_camera(int code, const steps& s)
{
  // A unit step in the viewer's own axes, where forward is -z. It is turned into the direction of
  // view before it is scaled.
  view_vec d;
  switch (code) {
    case code_left: d.x = -1.0; break;
    case code_right: d.x = 1.0; break;
    case code_up: d.y = 1.0; break;
    case code_down: d.y = -1.0; break;
    case code_forward: d.z = -1.0; break;
    case code_backward: d.z = 1.0; break;
    default: return;
  }
  const int mode = manage_zoom(view_keep);
  if (mode == view_still_spot || mode == view_runway || mode == view_free_camera) {
    // Uses the full camera attitude, so forward follows the line of sight, even up or down. The
    // modes without a branch here are left alone.
    const view_vec m = view_rotate(zoom.cam_psi, zoom.cam_the, zoom.cam_phi, d);
    zoom.spot_x += s.camera * m.x;
    zoom.spot_y += s.camera * m.y;
    zoom.spot_z += s.camera * m.z;
  } else if (view_is_3d_cockpit(mode)) {
    // Uses the eased head angles, which are what the pilot sees, and not the targets. Roll is left
    // out, so a sideways step stays level with the cockpit.
    const view_vec m = view_rotate(zoom.head_psi_now, zoom.head_the_now, 0.0, d);
    zoom.eye_x += s.head * m.x;
    zoom.eye_y += s.head * m.y;
    zoom.eye_z += s.head * m.z;
  }
}

const flt_class* watched_flt()
{
  if (flt.empty()) return nullptr;
  // Holds the slot to the last aircraft; callers must handle null when there is none.
  return &flt[std::min(static_cast<std::size_t>(view_watched_slot()), flt.size() - 1)];
}

// The spot views start a little off the flight path: far enough that a
// fast aircraft does not pass through the camera.
void place_spot(double lead_s, bool ahead)
{
  const flt_class* f = watched_flt();
  // Without an aircraft the old spot stays as it was, and the caller still switches the view.
  if (!f) return;
  const double size_x = veh.empty() ? 0.0 : veh[static_cast<std::size_t>(view_watched_slot())].acf_size_x;
  // The clearance is the larger of two amounts. At 100 m/s the speed gives 5 m, but a 12 m size
  // gives 18 m, so 18 is added to each axis.
  const double g = std::max(0.05 * f->groundspeed, 1.5 * size_x);
  // The lead time puts the camera where the aircraft will be: at 100 m/s a lead of 1.5 s is 150 m
  // along its path.
  zoom.cam_x = f->local_x + lead_s * f->local_vx + g;
  zoom.cam_y = f->local_y + lead_s * f->local_vy + g;
  zoom.cam_z = f->local_z + lead_s * f->local_vz + g;
  if (ahead) {
    const double s = 4.0 * view_watched_size();
    const double h = f->psi * 0.017453292519943295;
    // Heading 0 points to -z and heading 90 to +x, hence the sine on x and the minus on z.
    zoom.cam_x += s * std::sin(h);
    zoom.cam_z -= s * std::cos(h);
    zoom.spot_x = zoom.cam_x;
    zoom.spot_y = zoom.cam_y;
    zoom.spot_z = zoom.cam_z;
  } else {
    // The moving spot keeps the aircraft's present velocity, while the still spot above keeps a
    // position instead.
    zoom.spot_vx = f->local_vx;
    zoom.spot_vy = f->local_vy;
    zoom.spot_vz = f->local_vz;
  }
}

void place_runway_spot()
{
  const flt_class* f = watched_flt();
  const int a = reset_flt.apt;
  // The airport index may be unset or stale, so it is checked before it is used on the table.
  if (!f || a < 0 || static_cast<std::size_t>(a) >= vec_apt.size()) return;
  // This start value also means that no runway end was found. The test after the loop then leaves
  // the old spot height alone.
  double best = 9.9e9;
  const int n = static_cast<int>(vec_apt[static_cast<std::size_t>(a)].runways.size());
  for (int r = 0; r < n; ++r)
    for (int end = 0; end <= 1; ++end) {
      float x = 0.0f, z = 0.0f;
      get_rwy_end(a, r, end, &x, nullptr, &z, &geoid);
      // Only the horizontal distance counts, as the end's height is not asked for. The spot takes
      // its height from the terrain once the nearest end is known.
      const double d = std::hypot(x - f->local_x, z - f->local_z);
      if (d < best) {
        best = d;
        zoom.spot_x = x;
        zoom.spot_z = z;
      }
    }
  if (best < 9.9e9) zoom.spot_y = yter.ret_ter_y_full(zoom.spot_x, 0.0, zoom.spot_z, 0);
}

void warp_pointer()
{
  // Reads the mode afresh, so the caller must set the new view first.
  const int mode = manage_zoom(view_keep);
  const float scale = wins.ui_scale > 0.0f ? wins.ui_scale : 1.0f;
  double y = wins.draw_dy / 2.0;
  if (!veh.empty()) {
    const veh_class& v = veh[static_cast<std::size_t>(view_watched_slot())];
    int i = zoom.return_cockpit_array();
    // Array 9 is the panel of the 3-D cockpit and takes the vanishing point of array 0.
    if (i == 9) i = 0;
    // The vanishing point is in panel pixels, so the scroll is removed before scaling to the
    // window. In other views the pointer goes to the middle.
    if (mode <= view_straight_up) y = (v.acf_cockpit_planned_vanish_y[i] - zoom.pan_y) * scale;
    if (view_is_3d_cockpit(mode)) y = (v.acf_cockpit_planned_vanish_y[0] - view_default_scroll_y()) * scale;
  }
  MACIBM_movemouse(static_cast<int>(wins.draw_dx / 2.0), static_cast<int>(y), cons.num_cons(-1) == 2 ? 1 : 0);
}

void view_command(int code)
{
  for (const mode_command& m : kModeCommands)
    if (m.code == code) {
      zoom.set_view_type(m.mode);
      if (code == code_3d_mouse_look) warp_pointer();
      return;
    }
  switch (code) {
    case code_free_camera:
      // The free camera starts where the present one stands, so the position is copied before the
      // mode changes.
      zoom.spot_x = zoom.cam_x;
      zoom.spot_y = zoom.cam_y;
      zoom.spot_z = zoom.cam_z;
      zoom.set_view_type(view_free_camera);
      // Setting the target and the eased value together keeps the view from swinging round after
      // the switch.
      zoom.head_psi = zoom.head_psi_now = zoom.cam_psi;
      zoom.head_the = zoom.head_the_now = zoom.cam_the;
      break;
    case code_linear_spot:
      // The spot is placed before the switch, from the aircraft's present position and speed.
      place_spot(1.5, false);
      zoom.set_view_type(view_linear_spot);
      break;
    case code_still_spot:
      place_spot(5.0, true);
      zoom.set_view_type(view_still_spot);
      break;
    case code_runway:
      place_runway_spot();
      zoom.set_view_type(view_runway);
      break;
    case code_cinema_verite: zoom.cin_verite = !zoom.cin_verite; break;
    case code_sunglasses: colr.sunglasses_on = !colr.sunglasses_on; break;
    case code_night_vision: colr.night_vision_on = !colr.night_vision_on; break;
    // Steps through 0 to 7 and back to 0.
    case code_path_toggle: zoom.show_path = (zoom.show_path + 1) % 8; break;
    case code_path_reset:
      // The two tables can differ in length, so the loop ends with the shorter one.
      for (std::size_t s = 0; s < flt.size() && s < snap.size(); ++s) snap[s].zero_path();
      break;
    case code_physics_model: zoom.visibility_math_level = (zoom.visibility_math_level + 1) % 4; break;
    default: break;
  }
}

}  // namespace

int zoom_class::poke_zoom(int code, int held)
{
  // The relay gets the code before it is folded, so the fast or slow choice is not lost.
  INET_relay_view(code);
  view_cmnd_index = code;
  // A view the pilot picks ends the first-start fly-in.
  if (!held && code >= code_free_camera && code <= last_view_code) zoom_showoff_stop();
  // Drops single presses of movement and zoom codes, slow or fast. The exception is the four slow
  // arrows in a 2-D panel view, which scroll the panel below.
  if (!held && code >= code_left && code <= code_last_fast_move &&
      !(code <= code_down && panel_direction(manage_zoom(view_keep))))
    return 0;
  bool fast = false;
  if (code >= code_first_fast && code <= code_last_fast_move) {
    code -= fast_move_shift;
    fast = true;
  } else if (code >= code_first_fast_rot && code <= code_last_fast_rot) {
    code -= fast_rot_shift;
    fast = true;
  }
  const steps s = step_sizes(fast, held);
  // A single press turns to the next fixed direction, and a fast code does the same because it has
  // been folded by now.
  if (!held && (code == code_rot_left || code == code_rot_right)) {
    // Both tests below use the mode from before the turn, so one press cannot turn twice.
    const int mode = manage_zoom(view_keep);
    const int* next = code == code_rot_left ? kRotLeftNext : kRotRightNext;
    if (panel_direction(mode)) set_view_type(next[mode]);
    if (mode == view_forward_with_hud || mode == view_forward_with_nothing)
      set_view_type(code == code_rot_left ? view_left_45 : view_right_45);
  }
  step_targets(code, s);
  // The mode is read again, as the turn above may have changed it.
  if (panel_direction(manage_zoom(view_keep)) && !held) step_panel(code);
  // Zoom and rotation codes also reach view_command, where they match nothing; their work was done
  // in step_targets.
  if (code >= code_left && code <= code_backward)
    move_camera(code, s);
  else
    view_command(code);
  return 0;
}
