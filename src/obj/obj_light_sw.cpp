/*
 * Draws lights on the processor in two ways. One turns billboard vertices into camera-facing
 * quads: it works out falloff, flash and night gating for each vertex, picks its texture corner
 * and hands the finished array to OpenGL. The viewer and axes come from s_light_sw_view, which has
 * to be filled before the call. The other draws single point lights in immediate mode between an
 * opening and a closing call. The opening call computes the size scale, viewer offset and fog
 * distance that each light then reads, and the closing call puts blending and draw buffers back.
 */
#include "obj/obj_light_sw.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "obj/obj_app_hooks.h"
#include "obj/obj_light_table.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "shaders/ogl_framebuffer.h"
#include "sky/sky_colors.h"
#include "tex/tex_obj.h"
#include "world/colr.h"
#include "sim/xtim.h"

light_sw_view s_light_sw_view;

namespace {

constexpr float block_code = 1024.0f, corner_code = 256.0f;
constexpr int floats_per_sw_vertex = 8;  // x y z r g b s t

// Rounds down, not towards zero, so negative coordinates also land between 0 and 1: -0.25 gives
// 0.75.
float frac(float v) { return v - std::floor(v); }

// Corner signs along the camera axes for corners 0 to 3, matching the
// corner codes 0, 256, 512, 768 (bit 256: right, bit 512: up), so the
// vertex order 0, 512, 768, 256 goes round clockwise on screen: the
// program's front faces, kept when back faces are culled.
constexpr float corner_h[4] = {-1, 1, -1, 1};
constexpr float corner_v[4] = {-1, -1, 1, 1};

}  // namespace

// With 16 columns and 16 rows, code 2826 is 2 * 1024 + 3 * 256 + 10: a block two cells wide,
// corner 3, cell 10. That is row 0, column 10, so st becomes 0.625, 0, 0.75, 0.125.
void light_cell_rect(float cell_code, float st[4], int& corner)
{
  const light_table_t& t = g_light_info;
  // The cap keeps the conversion to int in range; a negative or not-a-number code becomes 0, which
  // still yields a one-cell block.
  const int code = cell_code > 0.0f ? static_cast<int>(std::min(cell_code, 2.0e9f)) : 0;
  const int n = std::max(1, code / static_cast<int>(block_code));
  const int rest = code % static_cast<int>(block_code);
  corner = rest / static_cast<int>(corner_code);
  const int cell = rest % static_cast<int>(corner_code);
  const int cols = std::max(1, static_cast<int>(t.x_divisions));
  const int rows = std::max(1, static_cast<int>(t.y_divisions));
  const int row = cell / cols, col = cell - row * cols;
  st[0] = static_cast<float>(col) / static_cast<float>(cols);
  st[1] = static_cast<float>(row) / static_cast<float>(rows);
  st[2] = st[0] + static_cast<float>(n) / static_cast<float>(cols);
  st[3] = st[1] + static_cast<float>(n) / static_cast<float>(rows);
}

void lights_sw_draw_directional_tex(const float* pos, const float* rgb, const float* dir, const float* flash,
                                    const float* cell, int stride, int count, float alpha, float night, xcam_class*)
{
  if (night == 0.0f || count <= 0) return;
  const light_sw_view& view = s_light_sw_view;
  const float time = xtim.zulu_time_sec;
  std::vector<float> quads;
  quads.reserve(static_cast<size_t>(count) * floats_per_sw_vertex);
  for (int i = 0; i < count; ++i) {
    const size_t o = static_cast<size_t>(i) * stride;
    const float* p = pos + o;
    // The light's own position decides whether it is lit, so its four vertices agree and the
    // choice holds from frame to frame. At night 0.3 a coordinate sum of 7.25 passes and 7.5 does
    // not.
    const float gate = night == 1.0f ? 1.0f : night > 0.0f ? (frac(p[0] + p[1] + p[2]) < night ? 1.0f : 0.0f) : 0.0f;
    float v[3] = {view.camera_loc[0] - p[0], view.camera_loc[1] - p[1], view.camera_loc[2] - p[2]};
    const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > 0.0f)
      for (float& c : v) c /= len;
    const float* d = dir + o;
    // d[3] is added to the cosine between the light's direction and the viewer: a zero direction
    // with d[3] = 1 shines equally all round.
    const float k = std::min((v[0] * d[0] + v[1] * d[1] + v[2] * d[2] + d[3]) * alpha, 1.0f);
    float packed = flash[o + 1];
    float gate_factor = 1.0f;
    if (packed < 0.0f) packed = -packed, gate_factor = gate;
    // The whole part m is the flash depth and the fraction the phase. With m = 0 the level stays
    // 1; with m = 1 it follows |w| between 0 and 1; with m = 2 it is 2|w| - 1, below zero for half
    // of each cycle.
    const float m = std::floor(packed);
    const float w = 2.0f * frac(flash[o] * time + (packed - m)) - 1.0f;
    const float level = std::min((std::fabs(w) * m + (1.0f - m)) * gate_factor * alpha, 1.0f) * k;
    const float* c = rgb + o;
    const float col[3] = {c[0] * level, c[1] * level, c[2] * level};
    float st[4];
    int corner = 0;
    light_cell_rect(cell[o + 1], st, corner);
    // A light with no colour still gets its vertex, black, so its quad
    // stays whole; additive blending makes black invisible.
    const bool lit = col[0] > 0.0f || col[1] > 0.0f || col[2] > 0.0f;
    const float h = corner_h[corner & 3], vv = corner_v[corner & 3];
    for (int k3 = 0; k3 < 3; ++k3) quads.push_back(p[k3] + h * view.h_semi[k3] + vv * view.v_semi[k3]);
    for (int k3 = 0; k3 < 3; ++k3) quads.push_back(lit ? std::max(col[k3], 0.0f) : 0.0f);
    quads.push_back(h < 0 ? st[0] : st[2]);
    quads.push_back(vv < 0 ? st[1] : st[3]);
  }
  // Rounds down to whole quads, since a caller may cut the count anywhere: 10 vertices draw as 8.
  const GLsizei vertices = static_cast<GLsizei>(quads.size() / floats_per_sw_vertex) & ~3;
  if (vertices == 0) return;
  OGL_setclientstate(0, 1, 1);
  constexpr GLsizei bytes = floats_per_sw_vertex * sizeof(float);
  // These are addresses in client memory, so no vertex buffer may be bound here. glDrawArrays has
  // read the data when it returns, so quads may then be freed.
  glVertexPointer(3, GL_FLOAT, bytes, quads.data());
  glColorPointer(3, GL_FLOAT, bytes, quads.data() + 3);
  glTexCoordPointer(2, GL_FLOAT, bytes, quads.data() + 6);
  glDrawArrays(GL_QUADS, 0, vertices);
}

// One shared batch state: a second opening call overwrites the scale, offset and axes of the
// first, so batches cannot overlap.
temp_lite_class temp_lite;

namespace {

constexpr float lit_fog_factor = 2.0f;
constexpr int gbuffer_target = 2;

bool drawing_gbuffer() { return OGL_framebuffer::mTypeNow == gbuffer_target; }

// Night vision shows every light as green of its summed brightness.
void night_vision_colour(const float* in, float out[3])
{
  if (colr.night_vision_on) {
    out[0] = 0.0f;
    out[1] = std::clamp(in[0] + in[1] + in[2], 0.01f, 1.0f);
    out[2] = 0.0f;
  } else {
    out[0] = in[0], out[1] = in[1], out[2] = in[2];
  }
}

}  // namespace

float lights_near_fog_lit() { return skyc.fog_start * lit_fog_factor; }
float lights_far_fog_lit() { return skyc.fog_end * lit_fog_factor; }

void temp_lite_class::util_point_lite_init(TEX_obj* texture, xcam_class* cam)
{
  if (cam) {
    if (cam->modelview_stale) {
      glGetFloatv(GL_MODELVIEW_MATRIX, cam->modelview);
      cam->modelview_stale = false;
    }
    const float* m = cam->modelview;
    // The model-view translation turned back into model axes, which is minus the viewer's
    // position; adding a light's position gives the vector from viewer to light. This holds for a
    // matrix without scaling.
    viewer_offset[0] = m[12] * m[0] + m[13] * m[1] + m[14] * m[2];
    viewer_offset[1] = m[12] * m[4] + m[13] * m[5] + m[14] * m[6];
    viewer_offset[2] = m[12] * m[8] + m[13] * m[9] + m[14] * m[10];
    cam->CalcBillboardCamera(h_semi, v_semi);
  }
  static const GLenum light_buffer[] = {GL_COLOR_ATTACHMENT3_EXT};
  if (drawing_gbuffer() && glExt.glDrawBuffersARB) glExt.glDrawBuffersARB(1, light_buffer);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  OGL_setstate(1, 1, 1, 1, 0, 1);
  if (texture) texture->bind(0, 0);
  // About 0.0777. Multiplied by distance to the power 0.44 below, a light of size 1 at 100 units
  // gets a half-width factor near 0.59.
  size_scale = std::pow(6000.0f, 0.56f) / 0.56f / 3000.0f;
  // The editors show the aircraft alone: one size for every camera, no fade.
  fades = APP_lights_follow_view();
  if (!fades) return;
  float ch = 0.0f, cv = 0.0f;
  if (cam && cam->GetFOVHalfCosines(&ch, &cv) && ch > 0.0f) {
    size_scale /= ch * ch;
    const float x = 1.0f / std::acos(std::min(ch, 1.0f));
    // Narrow views shrink the lights: a half angle of 0.1 radian gives x = 10 and a factor of 0.5.
    // Past x = 100 the factor stays at 0.05, which also covers the infinite x of a cosine of 1.
    if (x >= 5.0f) size_scale *= x <= 100.0f ? 5.0f / x : 0.05f;
  }
  const float far_fog = lights_far_fog_lit();
  fog_dist_sq = far_fog * far_fog;
}

void temp_lite_class::util_point_lite_tex(const float* pos, float* rgba, float size, const float* st)
{
  const float d[3] = {viewer_offset[0] + pos[0], viewer_offset[1] + pos[1], viewer_offset[2] + pos[2]};
  const float q = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  float fog = 1.0f;
  if (q > 0.01f) {
    // Fades with the squared distance: halfway to the far fog 0.75 is left. A zero fog distance
    // gets a fixed 0.5 instead of a division by zero.
    if (fades) fog = fog_dist_sq == 0.0f ? 0.5f : std::clamp(1.0f - q / fog_dist_sq, 0.0f, 1.0f);
    size *= std::pow(q, 0.22f) * size_scale;
  }
  const float a = fog * rgba[3];
  float c[3];
  night_vision_colour(rgba, c);
  if (a <= 0.99f)
    glColor4f(c[0], c[1], c[2], a);
  else
    glColor3f(c[0], c[1], c[2]);
  const float* H = h_semi;
  const float* V = v_semi;
  // Works on whichever matrix mode is current, so the caller must have model-view selected.
  glPushMatrix();
  glTranslatef(pos[0], pos[1], pos[2]);
  // Counter-clockwise as the camera sees it, so culling keeps the quad.
  glBegin(GL_QUADS);
  glTexCoord2f(st[0], st[1]);
  glVertex3f(size * (-H[0] - V[0]), size * (-H[1] - V[1]), size * (-H[2] - V[2]));
  glTexCoord2f(st[2], st[1]);
  glVertex3f(size * (H[0] - V[0]), size * (H[1] - V[1]), size * (H[2] - V[2]));
  glTexCoord2f(st[2], st[3]);
  glVertex3f(size * (H[0] + V[0]), size * (H[1] + V[1]), size * (H[2] + V[2]));
  glTexCoord2f(st[0], st[3]);
  glVertex3f(size * (V[0] - H[0]), size * (V[1] - H[1]), size * (V[2] - H[2]));
  glEnd();
  glPopMatrix();
}

// Undoes the opening call's draw buffer and blending; the same framebuffer type must be current
// for both, or the wrong set is restored.
void temp_lite_class::util_point_lite_close()
{
  if (drawing_gbuffer()) {
    static const GLenum all[] = {GL_COLOR_ATTACHMENT0_EXT, GL_COLOR_ATTACHMENT1_EXT, GL_COLOR_ATTACHMENT2_EXT,
                                 GL_COLOR_ATTACHMENT3_EXT};
    if (glExt.glDrawBuffersARB) glExt.glDrawBuffersARB(4, all);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  // Immediate-mode colour stays current; what draws next expects white.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
