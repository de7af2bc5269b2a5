// Drawing the puffs in the blended stage: whole buckets culled by their
// spheres, each drawn with one call; with shaders "puff.glsl" turns the
// centres into camera-facing corners and fades by distance, without them
// the corners and the fade are worked out here.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "shaders/ogl_shader.h"
#include "sky/puff.h"
#include "sky/sky_colors.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "world/colr.h"

namespace {

constexpr int smoke_slot = 991;
// The enum below indexes this list, so both must keep the same order; the null ends it.
const char* const puff_uniforms[] = {"tex_unit", "h_semi", "v_semi", "fog_ratio", "tint", nullptr};
enum { u_tex_unit, u_h_semi, u_v_semi, u_fog_ratio, u_tint };

// Built on the first call, which therefore needs a current GL context, and reused afterwards.
OGL_shader* puff_shader()
{
  static OGL_shader* pshad = new OGL_shader("puff.glsl", nullptr, "puff.glsl", nullptr, puff_uniforms, nullptr);
  return pshad;
}

// Takes the centre as the mean of the four corners, so it works whether they still coincide or
// were already spread. The turned offsets cancel out in the sum, which lets the next frame update
// recover the same centre from the spread corners.
void place_corners(puff_bucket& b, const float R[3], const float U[3], const float E[3], float fog_ratio)
{
  for (int i = b.lo; i < b.hi; ++i) {
    if (!(b.recs[i].alpha > 0.0f)) continue;
    float* v = &b.verts[i * 4 * puff_vertex_floats];
    float c[3] = {};
    for (int corner = 0; corner < 4; ++corner)
      for (int a = 0; a < 3; ++a) c[a] += 0.25f * v[corner * puff_vertex_floats + a];
    float d2 = 0.0f;
    for (int a = 0; a < 3; ++a) d2 += (c[a] - E[a]) * (c[a] - E[a]);
    const float th = b.recs[i].angle * 0.017453293f, ct = std::cos(th), st = std::sin(th);
    for (int corner = 0; corner < 4; ++corner) {
      float* p = v + corner * puff_vertex_floats;
      // Opacity falls with the square of distance: at half the fog range 0.75 of it remains, and
      // from the full range on it is 0.
      p[7] = std::clamp((1.0f - d2 * fog_ratio) * p[7], 0.0f, 1.0f);
      const float u = p[10], w = p[11];
      for (int a = 0; a < 3; ++a) p[a] = c[a] + (u * ct + w * st) * R[a] + (w * ct - u * st) * U[a];
    }
  }
}

}  // namespace

void puff_class::puff_per_render(xcam_class* cam)
{
  drawn_count = 0;
  if (!first_active_bucket || !cam) return;
  if (cam->modelview_stale) {
    glGetFloatv(GL_MODELVIEW_MATRIX, cam->modelview);
    cam->modelview_stale = false;
  }
  float R[3], U[3];
  cam->CalcBillboardGround(R, U);
  // The eye from the modelview: minus the rotated translation.
  const float* m = cam->modelview;
  // Multiplying by the transposed rotation inverts it only while the modelview holds no scaling.
  const float E[3] = {-(m[0] * m[12] + m[1] * m[13] + m[2] * m[14]), -(m[4] * m[12] + m[5] * m[13] + m[6] * m[14]),
                      -(m[8] * m[12] + m[9] * m[13] + m[10] * m[14])};
  // The added 1 keeps the divisor above zero when the fog distance is 0; squaring here spares a
  // square root per puff.
  const float fog_ratio = 1.0f / ((skyc.far_fog_unlit + 1.0f) * (skyc.far_fog_unlit + 1.0f));
  const float* tint = colr.outside_light_level;
  const bool shaders = glExt.glsl_avail != 0;

  // With no buffer bound, the pointers given below are read as addresses in the bucket's own
  // array.
  OGL_bind_vbo(0);
  if (shaders) {
    OGL_setstate(1, 1, 1, 3, 0, 1);
    if (tman.tex_exists(smoke_slot)) tman.bind_ref(smoke_slot, 0, 0);
    OGL_shader* s = puff_shader();
    s->bind();
    s->uniform1i(u_tex_unit, 0);
    s->uniform4f(u_h_semi, R[0], R[1], R[2], 0.0f);
    s->uniform4f(u_v_semi, U[0], U[1], U[2], 0.0f);
    s->uniform1f(u_fog_ratio, fog_ratio);
    s->uniform4f(u_tint, tint[0], tint[1], tint[2], 1.0f);
    OGL_setclientstate(0, 1, 3);
  } else {
    OGL_setstate(1, 2, 1, 3, 0, 1);
    if (tman.tex_exists(smoke_slot)) {
      tman.bind_ref(smoke_slot, 0, 0);
      tman.bind_ref(smoke_slot, 1, 30);
      TEX_set_tint(1, tint[0], tint[1], tint[2], 1.0f);
    }
    OGL_setclientstate(0, 1, 1);
  }
  for (puff_bucket* b = first_active_bucket; b; b = b->next) {
    if (b->count <= 0 || b->hi <= b->lo) continue;
    if (!cam->SphereVisible(b->centre[0], b->centre[1], b->centre[2], b->radius)) continue;
    if (!shaders) place_corners(*b, R, U, E, fog_ratio);
    const float* v = b->verts;
    glVertexPointer(3, GL_FLOAT, puff_vertex_bytes, v);
    glColorPointer(4, GL_FLOAT, puff_vertex_bytes, v + 4);
    glTexCoordPointer(2, GL_FLOAT, puff_vertex_bytes, v + 8);
    if (shaders) {
      // The corner offsets travel as a second texture coordinate set. Unit 0 must be selected
      // again afterwards, or the next bucket's s and t would go to unit 1.
      ogl_state_gl.client_active_texture(GL_TEXTURE1);
      glTexCoordPointer(2, GL_FLOAT, puff_vertex_bytes, v + 10);
      ogl_state_gl.client_active_texture(GL_TEXTURE0);
    }
    // Dead records inside the range are drawn too, but the frame update left their vertex alpha at
    // 0, so they don't show. This keeps one call per bucket.
    glDrawArrays(GL_QUADS, b->lo * 4, (b->hi - b->lo) * 4);
    // Counts live puffs, not the quads sent.
    drawn_count += b->count;
  }
  OGL_setclientstate(0, 0, 0);
  if (shaders) OGL_shader::unbind_shaders();
}
