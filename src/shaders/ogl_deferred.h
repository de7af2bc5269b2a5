#pragma once
// Deferred lighting: turns the filled G-buffer into a lit picture in the
// current target. The sun-and-sky pass lights every pixel with one
// full-screen quad; the light-volume passes set up the program and GL state
// while the caller draws the volumes of the scenery and object lights,
// optionally behind a stencil pass that marks the pixels inside them.
// Main thread only.
#include <cstdint>

enum stencil_mode : int32_t {
  stencil_mark = 0,         // mark the pixels inside the volumes, colour writes off
  stencil_mark_and_lit = 1, // mark and light in one pass
  stencil_lit = 2           // light with the volumes' back faces, additive
};

// Builds the optical-depth table; once at start when render targets exist.
void OGL_gbuffer_init();
// Clears colour and depth of the current target for a G-buffer fill.
void OGL_gbuffer_clear();

// The cascaded sun shadows the frame hands over before lighting: the count
// (0 to 8), where the shadows fade out, and the cascade level of the second
// fade (kept at most count).
void OGL_SetShadowCountGBuffer(int count, float fade_start, float fade_end, int level);
// Cascade index (0 to 7) from the light's projection and modelview, while
// GL's modelview is the camera's; range: the eye distances it covers.
void OGL_SetShadowMatrixGBuffer(int index, const float projection[16], const float modelview[16], float range_start,
                                float range_end);

// The sun-and-sky pass over the whole current target. sun: unit vector
// towards the sun in world axes; the fade distances (metres) bound where
// the scene fades into what lies behind it.
void OGL_gbuffer_mix_sun(int gbuffer_first_slot, const float* sun, float fade_near, float fade_far);

// A light-volume pass: set up, draw the volumes, done with the same mode.
// Modes outside stencil_mode do nothing.
void OGL_gbuffer_light_stencil_setup(stencil_mode mode, int gbuffer_first_slot, float light_level, float fade_near,
                                     float fade_far);
void OGL_gbuffer_light_stencil_done(stencil_mode mode);
// Within a light-volume pass: the volumes drawn next carry the object
// lights' spill vertex (1) or the light volumes' own (0); binds the
// matching program variant.
void OGL_gbuffer_spill_vertices(int on);

// Binds the program variant of deferred mode 0 to 2 and sets every uniform
// and texture; draws nothing. sun is read in mode 0 only.
void OGL_gbuffer_mix_any(int gbuffer_first_slot, int deferred_mode, const float* sun, int want_shadows,
                         float light_level, float fade_near, float fade_far);
