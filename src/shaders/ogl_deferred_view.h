#pragma once
// What the passes that read the G-buffer share: its four textures on units
// 0 to 3 and the view that turns a stored depth back into an eye-space
// point (the far-plane corners of the current projection).

// Albedo, position, normal and lit colour, from the first slot on.
inline constexpr int gbuffer_textures = 4;

struct OGL_gbuffer_view {
  float bl[3] = {}, br[3] = {}, tl[3] = {}, tr[3] = {};  // far-plane corners, eye space
  float far_z = 0.0f;      // their eye-space depth (negative in front)
  float inv_far_z = 0.0f;  // 1 / far_z, 0 for a singular projection
};

// From GL's current projection.
OGL_gbuffer_view OGL_gbuffer_current_view();

// Binds the slots first_slot .. first_slot + 3 on units 0 to 3 with
// texture mode 0.
void OGL_bind_gbuffer(int first_slot);

// The draw buffers and blending that follow a G-buffer pass: all four
// attachments with premultiplied blending while a G-buffer is current,
// ordinary alpha blending otherwise.
void OGL_gbuffer_default_outputs();
