#include "world/scene_content_cull.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {
// Aircraft are kept while their centre is within this of the view.
constexpr float acf_cull_margin = 100.0f;
// Beyond 500 times its size (times the zoom) an aircraft is too small to see.
constexpr float acf_size_per_metre = 0.002f;
}  // namespace

int scene_considered_slot_count()
{
  // The user's slot counts whatever the settings or the plug-ins say.
  const int n = std::max(1, ZVPGetNumberPlanesToHandle(stg.num_acf, 0));
  return std::min<int>({n, static_cast<int>(flt.size()), static_cast<int>(veh.size())});
}

bool scene_slot_considered(int slot)
{
  if (slot < 0 || slot >= scene_considered_slot_count())
    return false;
  return slot == 0 || flt[slot].update_type != 0;
}

const float* scene_camera_modelview(xcam_class* cam)
{
  if (cam->modelview_stale) {
    glGetFloatv(GL_MODELVIEW_MATRIX, cam->modelview);
    cam->modelview_stale = false;
  }
  return cam->modelview;
}

std::array<float, 3> scene_camera_position(xcam_class* cam)
{
  const float* m = scene_camera_modelview(cam);
  std::array<float, 3> pos{};
  for (int i = 0; i < 3; ++i)
    pos[i] = -(m[4 * i] * m[12] + m[4 * i + 1] * m[13] + m[4 * i + 2] * m[14]);
  return pos;
}

bool scene_point_in_view(xcam_class* cam, float x, float y, float z, float margin)
{
  const float* m = scene_camera_modelview(cam);
  const float ex = m[0] * x + m[4] * y + m[8] * z + m[12];
  const float ey = m[1] * x + m[5] * y + m[9] * z + m[13];
  const float ez = m[2] * x + m[6] * y + m[10] * z + m[14];
  if (ez > cam->near_z + margin || ez < cam->far_z - margin)
    return false;
  if (cam->ortho)
    return ex >= cam->ortho_left - margin && ex <= cam->ortho_right + margin && ey >= cam->ortho_bottom - margin &&
           ey <= cam->ortho_top + margin;
  for (const float* n : {cam->bottom_plane, cam->left_plane, cam->right_plane, cam->top_plane})
    if (-(n[0] * ex + n[1] * ey + n[2] * ez) >= margin)
      return false;
  return true;
}

bool scene_acf_in_view(xcam_class* cam, int slot)
{
  const flt_class& f = flt[slot];
  const float x = static_cast<float>(f.local_x);
  const float y = static_cast<float>(f.local_y);
  const float z = static_cast<float>(f.local_z);
  if (!scene_point_in_view(cam, x, y, z, acf_cull_margin))
    return false;
  const std::array<float, 3> eye = scene_camera_position(cam);
  const float dist = std::hypot(x - eye[0], y - eye[1], z - eye[2]);
  // The aircraft's size is the radius of its bounding sphere, which its
  // geometry build sets.
  return dist * acf_size_per_metre < veh[slot].bound_sphere[3] * static_cast<float>(zoom.zoom_rat_now);
}

std::array<double, 3> scene_body_to_local(int slot, const float body[3])
{
  const flt_class& f = flt[slot];
  // The inverse of the world-to-body turn the cockpit pass applies.
  float m[16];
  setIdentityMatrixf(m);
  applyRotationf(m, -f.psi, 0.0f, 1.0f, 0.0f);
  applyRotationf(m, -f.theta, -1.0f, 0.0f, 0.0f);
  applyRotationf(m, -f.phi, 0.0f, 0.0f, 1.0f);
  const float in[4] = {body[0], body[1], body[2], 0.0f};
  float out[4];
  multMatrixVecf(m, in, out);
  return {f.local_x + out[0], f.local_y + out[1], f.local_z + out[2]};
}
