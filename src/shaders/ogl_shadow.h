#pragma once
// Shadow-map passes: a begin call turns the global camera xcam into a light
// camera and aims drawing at a render target, the caller draws the casters,
// and the matching end call puts camera, matrices and viewport back. The
// camera form renders through a light camera the caller built (one cascade
// layer); the sphere form builds an orthographic light box around a
// bounding sphere (an aircraft's shadow texture or icon). Pairs do not
// nest: both forms share one saved camera. Main thread only.
#include "utl/stats.h"

class xcam_class;
class OGL_framebuffer;

// Maps -1..1 to 0..1 on x, y and z (column-major).
inline constexpr float SMatrix[16] = {0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f,
                                      0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f};

// Metres added to the far side of the sphere form's light box.
extern UTL_stat gShadowExtraFar;
// Exactly 0 blacks out lights 0 and 1 in the sphere form, so casters come
// out black; anything else keeps their lit colours (debugging).
extern UTL_stat gShadowDebugUsingColor;

// target should not be null; a null one draws into whatever is bound and
// clears nothing.
void OGL_shadow_prep_begin_with_camera(const xcam_class* light_camera, OGL_framebuffer* target);
void OGL_shadow_prep_end(OGL_framebuffer* target);
// The light's projection and modelview of the last begin call, valid until
// the next one.
void OGL_get_shadow_matrices(float projection[16], float modelview[16]);

// sphere: centre x, y, z and radius; light_dir: unit vector along which the
// light travels. A null target binds, clears and draws nothing: only the
// matrices are made.
void OGL_shadow_render_begin(const float sphere[4], const float light_dir[3], OGL_framebuffer* target);
// shadow_matrix (may be null) receives SMatrix x projection x modelview: a
// world point to shadow-texture s, t in 0..1 and depth in 0..1. The lights
// blacked out by the begin call stay black.
void OGL_shadow_render_end(OGL_framebuffer* target, float* shadow_matrix);
