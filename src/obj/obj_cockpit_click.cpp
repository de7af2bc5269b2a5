#include "obj/obj_cockpit_click.h"

#include <GL/gl.h>

#include "obj/obj_manip_action.h"
#include "obj/obj_probe.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_point_projection.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/data_ref.h"
#include "views/zoom.h"

namespace {

obj_click_state click;

// Views in this range show no instrument descriptions.
constexpr int first_view_without_help = 16;
constexpr int last_view_without_help = 24;

bool instrument_descriptions_on()
{
  // Looked up until found: the setting is published once the plug-in
  // manager runs, which may be after the first click.
  static data_ref setting;
  if (!setting.handle) setting = data_ref("sim/graphics/misc/show_instrument_descriptions");
  return setting.get() != 0.0;
}

bool view_shows_help() { return zoom.view_type < first_view_without_help || zoom.view_type > last_view_without_help; }

// Window pixels of a point of the part hit, through the part's transform
// and the current matrices.
bool to_window(const float to_clip[16], const int viewport[4], const float p[3], float out[2])
{
  const float in[4] = {p[0], p[1], p[2], 1.0f};
  float c[4];
  multMatrixVecf(to_clip, in, c);
  if (c[3] == 0.0f) return false;
  out[0] = static_cast<float>(viewport[0]) + (c[0] / c[3] + 1.0f) * 0.5f * static_cast<float>(viewport[2]);
  out[1] = static_cast<float>(viewport[1]) + (c[1] / c[3] + 1.0f) * 0.5f * static_cast<float>(viewport[3]);
  return true;
}

// The manipulator's axis as it shows on the screen from the point hit; no
// length when it cannot be projected (a drag along it then does nothing).
void axis_on_screen(const obj_manipulation_struct& m, const float part[16], const float modelview[16],
                    const float projection[16], const int viewport[4], const float hit[3], float out[2])
{
  out[0] = out[1] = 0.0f;
  float to_clip[16];
  multMatrixf(to_clip, projection, modelview);
  multMatrixf(to_clip, to_clip, part);
  const float tip[3] = {hit[0] + m.axis[0], hit[1] + m.axis[1], hit[2] + m.axis[2]};
  float a[2], b[2];
  if (!to_window(to_clip, viewport, hit, a) || !to_window(to_clip, viewport, tip, b)) return;
  out[0] = b[0] - a[0];
  out[1] = b[1] - a[1];
}

}  // namespace

bool obj_cockpit_click(obj_mod_struct* obj, float x, float y, float z, float heading, float pitch, float roll,
                       const float mouse[2], float st[2], int32_t& region)
{
  manip_release_orphans(click);

  // Drag: while a manipulator is held nothing else is tested, except that a
  // held panel goes on being hit so the 2-D panel receives the drag.
  if (click.last && mnw.mouse_is_down && !mnw.mouse_went_down) {
    if (click.last->cursor != 0) mnw.cursor_kind = click.last->cursor;
    const bool panel = click.last->kind == manip_panel;
    manip_drag(click, mouse, xtim.smoothed_frame_period);
    if (!panel) return false;
  }
  // Release. A press while one is still held (its release came where
  // clicks are not tested) lets the old one go first, so a command it holds
  // does not stay down.
  if (click.last && (mnw.mouse_went_up || mnw.mouse_went_down)) manip_release(click);

  region = -2;
  if (!obj) return false;
  float modelview[16], projection[16], inverse[16], near_point[3];
  int viewport[4];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (!gluUnProjectf(mouse[0], mouse[1], 0.0f, modelview, projection, viewport, &near_point[0], &near_point[1],
                     &near_point[2]) ||
      !invertMatrixf(inverse, modelview))
    return false;
  const float eye[3] = {inverse[12], inverse[13], inverse[14]};

  float hit[3], part[16];
  int32_t index = -1;
  if (!obj_probe_vector(obj, x, y, z, heading, pitch, roll, obj_cmd_manip, -1, eye, near_point, 0, hit, nullptr, st,
                        index, part) ||
      index >= static_cast<int32_t>(obj->manips.size()))
    return false;
  obj_manipulation_struct& m = obj->manips[static_cast<size_t>(index)];

  // Hover.
  if (m.kind == manip_panel) region = m.region;
  if (m.cursor != 0) mnw.cursor_kind = m.cursor;
  if (!m.tooltip.empty() && view_shows_help() && instrument_descriptions_on()) help.text = m.tooltip;
  if (!click.last && mnw.wheel_count != 0 && manip_wheel(m, mnw.wheel_count)) mnw.wheel_count = 0;

  // Press. Its command may release the object: m and obj are not used after.
  if (mnw.mouse_went_down) {
    float screen_axis[2] = {};
    if (m.kind == manip_drag_axis || m.kind == manip_command_axis)
      axis_on_screen(m, part, modelview, projection, viewport, hit, screen_axis);
    manip_press(click, m, obj, mouse, screen_axis);
  }
  return region >= -1;
}

void obj_cockpit_click_forget(const obj_mod_struct* obj) { manip_forget(click, obj); }
