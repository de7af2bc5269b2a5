#pragma once
// The cached OpenGL state: fixed-function enables, client arrays and buffer
// bindings change only through these functions, which make only the
// OpenGL calls that change something. Each cache is read from OpenGL once,
// at its first use, and never again, so a direct OpenGL change of this
// state must be undone before the next cached call. Main thread only.
#include <GL/gl.h>

using ogl_fog_mode = int;  // 0 fog on, nonzero off
using ogl_lit_mode = int;  // 0 lighting (with light 0) on, nonzero off
using ogl_al_mode = int;   // 0 none, 1 blending, 2 alpha test, 3 both
using ogl_deR_mode = int;  // 0 depth test on, nonzero off
using ogl_deW_mode = int;  // 0 depth writes on, nonzero off
using ogl_nrm_mode = int;  // 0 normal array off, nonzero on
using ogl_col_mode = int;  // 0 colour array off, nonzero on

// The number of 2-D texture units the last change enabled, after capping.
extern int num_units;

void OGL_setstate(ogl_fog_mode fog, int tex_units, ogl_lit_mode lit, ogl_al_mode alpha, ogl_deR_mode depth_test,
                  ogl_deW_mode depth_write);
void OGL_setstate_alpha(ogl_al_mode alpha);
void OGL_setstate_depth(ogl_deR_mode depth_test, ogl_deW_mode depth_write);
// tex_mask: bit n enables the texture-coordinate array of unit n.
void OGL_setclientstate(ogl_nrm_mode normals, ogl_col_mode colors, unsigned char tex_mask);

// Bind a buffer object to GL_ARRAY_BUFFER / GL_ELEMENT_ARRAY_BUFFER; 0 unbinds.
void OGL_bind_vbo(GLuint name);
void OGL_bind_vbo_ind(GLuint name);
// Deletes buffer objects and forgets them in the bind caches: OpenGL
// unbinds a deleted buffer, and its name may come back from the next
// glGenBuffers, so a cached name would make the next bind of it a no-op.
void OGL_delete_vbos(GLsizei count, const GLuint* names);

// The depth offset of polygons drawn on top of others (decals): above 0
// pulls them towards the viewer, 0 switches polygon-offset fill off.
void OGL_set_polygon_offset(float amount);
// Nonzero draws both sides of polygons (back-face culling off); 0 culls
// back faces again.
void OGL_set_two_sided(int on);

// The OpenGL calls the caches make. Tests replace them to count calls;
// the defaults call OpenGL (buffer calls go through glExt).
struct ogl_state_calls {
  void (*enable)(GLenum);
  void (*disable)(GLenum);
  GLboolean (*is_enabled)(GLenum);
  void (*depth_mask)(GLboolean);
  void (*active_texture)(GLenum);
  void (*client_active_texture)(GLenum);
  void (*enable_client_state)(GLenum);
  void (*disable_client_state)(GLenum);
  void (*bind_buffer)(GLenum, GLuint);
  void (*delete_buffers)(GLsizei, const GLuint*);
};
extern ogl_state_calls ogl_state_gl;

// Forgets every cache as if no call had been made (tests only: each test
// needs the first-use reads afresh).
void OGL_state_reset_for_tests();
