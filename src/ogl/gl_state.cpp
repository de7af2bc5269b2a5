/*
 * Keeps a shadow copy of selected OpenGL state in c, so that a request matching the recorded value
 * leaves that state alone. The public functions compare the request with the shadow, issue the
 * differences, mostly through the ogl_state_gl table, and record the new value. The lazy caches
 * are read from OpenGL at first use; the other entries start from fixed values that have to agree
 * with the context. Texture unit 0 is selected again after other units are switched, and later
 * calls rely on that.
 */
#include "ogl/gl_state.h"

#include <algorithm>

#include "ogl/gl_ext.h"
#include "ogl/ogl_string.h"
#include "render/reno.h"
#include "utl/stats.h"

// Also taken as the old unit count when the first texture request finds GL_TEXTURE_2D already on.
int num_units = 1;

// The two buffer entries are lambdas so that the glExt pointers are read at each call, not when
// this table is initialised.
ogl_state_calls ogl_state_gl = {
    glEnable,
    glDisable,
    glIsEnabled,
    glDepthMask,
    // The core names of the multitexture calls: the vendor-neutral OpenGL
    // library we link exports those, not the ARB aliases.
    glActiveTexture,
    glClientActiveTexture,
    glEnableClientState,
    glDisableClientState,
    [](GLenum target, GLuint name) { glExt.glBindBufferARB(target, name); },
    [](GLsizei count, const GLuint* names) { glExt.glDeleteBuffersARB(count, names); },
};

namespace {

constexpr int max_cached_units = 8;

// A cache filled from OpenGL at its first use.
struct lazy_cache {
  int value = 0;
  bool known = false;
};

struct state_caches {
  lazy_cache alB, alT;  // truth values; read together
  lazy_cache deR, fog, tex, lit;
  int deW = 1;  // the window code leaves depth writes off
  int old_normals = 0, old_colors = 0;
  int old_texes[max_cached_units] = {};
  GLuint last_vbo = 0, last_vbo_ind = 0;
  // The window code starts with culling on and no polygon offset.
  float poly_offset = 0.0f;
  int two_sided = 0;
};

state_caches c;

// Fills a cache once from an OpenGL reading.
template <typename Read>
int& cached(lazy_cache& cache, Read read)
{
  if (!cache.known) {
    cache.value = read();
    cache.known = true;
  }
  // The result refers to the cache itself, so callers record a new state by assigning to it after
  // comparing.
  return cache.value;
}

// Fog, lighting and depth-test modes use 0 for on, so their caches hold the inverse of what OpenGL
// reports.
int disabled(GLenum cap) { return ogl_state_gl.is_enabled(cap) ? 0 : 1; }

void switch_cap(GLenum cap, bool on) { (on ? ogl_state_gl.enable : ogl_state_gl.disable)(cap); }

void set_alpha(ogl_al_mode mode)
{
  int& blend = cached(c.alB, [] { return ogl_state_gl.is_enabled(GL_BLEND) ? 1 : 0; });
  int& test = cached(c.alT, [] { return ogl_state_gl.is_enabled(GL_ALPHA_TEST) ? 1 : 0; });
  if (mode < 0 || mode > 3) {
    blend = 0;
    test = 0;
    return;
  }
  // Going from mode 1 to mode 3 leaves blending alone and switches only the alpha test.
  const int want_blend = (mode == 1 || mode == 3) ? 1 : 0;
  const int want_test = (mode == 2 || mode == 3) ? 1 : 0;
  if (blend != want_blend) switch_cap(GL_BLEND, want_blend);
  if (test != want_test) switch_cap(GL_ALPHA_TEST, want_test);
  blend = want_blend;
  test = want_test;
}

void set_depth(ogl_deR_mode test, ogl_deW_mode write)
{
  int& deR = cached(c.deR, [] { return disabled(GL_DEPTH_TEST); });
  // Compared as truth values, since any nonzero mode means off: going from 1 to 2 makes no call.
  if ((test != 0) != (deR != 0)) switch_cap(GL_DEPTH_TEST, test == 0);
  if ((write != 0) != (c.deW != 0)) ogl_state_gl.depth_mask(write == 0 ? GL_TRUE : GL_FALSE);
  deR = test;
  c.deW = write;
}

void set_texture_units(int requested)
{
  int& old = cached(c.tex, [] { return ogl_state_gl.is_enabled(GL_TEXTURE_2D) ? num_units : 0; });
  // Compared after capping, so asking again for more units than exist
  // makes no calls.
  const int count = requested < 0 ? 0 : std::min(requested, reno.num_tex_units);
  if (count == old) return;
  // Acts on the active unit, expected to be unit 0. This alone handles a change between 0 and 1
  // units.
  switch_cap(GL_TEXTURE_2D, count > 0);
  num_units = count;
  if (old > 1 || count > 1) {
    // Going from 1 to 3 units enables units 1 and 2 here; the second loop does the reverse, so 3
    // to 1 disables those two.
    for (int u = 0; u < max_cached_units; ++u)
      if (old <= u && u < count) {
        ogl_state_gl.active_texture(GL_TEXTURE0 + u);
        ogl_state_gl.enable(GL_TEXTURE_2D);
      }
    for (int u = 0; u < max_cached_units; ++u)
      if (count <= u && u < old) {
        ogl_state_gl.active_texture(GL_TEXTURE0 + u);
        ogl_state_gl.disable(GL_TEXTURE_2D);
      }
    ogl_state_gl.active_texture(GL_TEXTURE0);
  }
  old = count;
}

void bind(GLenum target, GLuint name, GLuint& last, UTL_stat& counter)
{
  if (name == last) return;
  counter.value += 1;
  ogl_state_gl.bind_buffer(target, name);
  last = name;
}

}  // namespace

void OGL_setstate(ogl_fog_mode fog, int tex_units, ogl_lit_mode lit, ogl_al_mode alpha, ogl_deR_mode depth_test,
                  ogl_deW_mode depth_write)
{
  // Flushed ahead of the state changes, so the flush still runs under the old state.
  OGL_text_batch_flush();
  set_alpha(alpha);
  set_depth(depth_test, depth_write);
  int& o_fog = cached(c.fog, [] { return disabled(GL_FOG); });
  if ((fog != 0) != (o_fog != 0)) switch_cap(GL_FOG, fog == 0);
  set_texture_units(tex_units);
  int& o_lit = cached(c.lit, [] { return disabled(GL_LIGHTING); });
  if ((lit != 0) != (o_lit != 0)) {
    switch_cap(GL_LIGHTING, lit == 0);
    // Light 0 has no cache of its own; it is switched together with GL_LIGHTING.
    switch_cap(GL_LIGHT0, lit == 0);
  }
  o_lit = lit;
  o_fog = fog;
}

void OGL_setstate_alpha(ogl_al_mode alpha)
{
  OGL_text_batch_flush();
  set_alpha(alpha);
}

void OGL_setstate_depth(ogl_deR_mode depth_test, ogl_deW_mode depth_write)
{
  OGL_text_batch_flush();
  set_depth(depth_test, depth_write);
}

void OGL_setclientstate(ogl_nrm_mode normals, ogl_col_mode colors, unsigned char tex_mask)
{
  if (normals && !c.old_normals) ogl_state_gl.enable_client_state(GL_NORMAL_ARRAY);
  if (colors && !c.old_colors) ogl_state_gl.enable_client_state(GL_COLOR_ARRAY);
  if (!normals && c.old_normals) ogl_state_gl.disable_client_state(GL_NORMAL_ARRAY);
  if (!colors && c.old_colors) ogl_state_gl.disable_client_state(GL_COLOR_ARRAY);

  auto switch_coords = [](bool on) {
    (on ? ogl_state_gl.enable_client_state : ogl_state_gl.disable_client_state)(GL_TEXTURE_COORD_ARRAY);
  };
  const int bit0 = tex_mask & 1;
  // No unit is selected for bit 0: this relies on unit 0 being the active client unit, which the
  // call after the loop restores each time.
  if (bit0 != c.old_texes[0]) switch_coords(bit0);
  for (int u = 1; u < max_cached_units; ++u) {
    const int bit = (tex_mask >> u) & 1;
    // Units at or above num_tex_units are never selected. A mask of 5 asks for the arrays of units
    // 0 and 2.
    if (u < reno.num_tex_units && bit != c.old_texes[u]) {
      ogl_state_gl.client_active_texture(GL_TEXTURE0 + u);
      switch_coords(bit);
    }
  }
  ogl_state_gl.client_active_texture(GL_TEXTURE0);

  c.old_normals = normals;
  c.old_colors = colors;
  for (int u = 0; u < max_cached_units; ++u) c.old_texes[u] = (tex_mask >> u) & 1;
}

void OGL_bind_vbo(GLuint name)
{
  static UTL_stat binds("num_xdl_bind", stat_per_frame, 0.0f);
  bind(GL_ARRAY_BUFFER, name, c.last_vbo, binds);
}

void OGL_bind_vbo_ind(GLuint name)
{
  static UTL_stat binds("num_xdl_bind_ind", stat_per_frame, 0.0f);
  bind(GL_ELEMENT_ARRAY_BUFFER, name, c.last_vbo_ind, binds);
}

void OGL_delete_vbos(GLsizei count, const GLuint* names)
{
  ogl_state_gl.delete_buffers(count, names);
  for (GLsizei i = 0; i < count; ++i) {
    if (names[i] == c.last_vbo) c.last_vbo = 0;
    if (names[i] == c.last_vbo_ind) c.last_vbo_ind = 0;
  }
}

void OGL_set_polygon_offset(float amount)
{
  if (amount == c.poly_offset) return;
  if (amount == 0.0f) {
    glPolygonOffset(0.0f, 0.0f);
    switch_cap(GL_POLYGON_OFFSET_FILL, false);
  } else {
    // Negative values move the depth nearer: an amount of 2 gives -2 for both factor and units.
    glPolygonOffset(-amount, -amount);
    switch_cap(GL_POLYGON_OFFSET_FILL, true);
  }
  c.poly_offset = amount;
}

void OGL_set_two_sided(int on)
{
  // Reduced to 0 or 1 so that different nonzero arguments compare equal.
  const int want = on ? 1 : 0;
  if (want == c.two_sided) return;
  switch_cap(GL_CULL_FACE, want == 0);
  c.two_sided = want;
}

// OpenGL itself and num_units keep their values; only the shadow copy starts over.
void OGL_state_reset_for_tests() { c = state_caches{}; }
