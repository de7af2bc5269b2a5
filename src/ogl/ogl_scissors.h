#pragma once
// Scissor clipping for 2-D widgets and instruments, in interface points.

// A scissor box in pixels, as glScissor takes it.
struct ogl_scissor_box {
  int left, bottom, width, height;
};

// The pixel box of a rectangle of points relative to the 2-D origin
// (org_x, org_y): clipped to clip (left, bottom, right, top in points) when
// clip is not null, then scaled; an empty rectangle gives width or height 0.
ogl_scissor_box OGL_scissor_pixels(float left, float bottom, float width, float height, float org_x, float org_y,
                                   const float* clip, float scale);

// Turns on the scissor test for a rectangle of points relative to the
// current 2-D origin, inside the current instrument's clip box when it has
// one on. Paired with OGL_scissors_end.
void OGL_scissors(float left, float bottom, float width, float height);
void OGL_scissors_end();

// The scissor test as it stood when suspended: a render target or an
// invisible probe draws in full whatever scissor the window's drawing has
// on, and the window's scissor comes back afterwards.
struct ogl_scissor_state {
  bool on = false;
  int box[4] = {};
};
ogl_scissor_state OGL_scissor_suspend();
void OGL_scissor_resume(const ogl_scissor_state& was);

// The clip box (left, bottom, right, top, points) of the instrument being
// drawn; false when there is none or it is off. Differs per program: the
// editors never clip to an instrument.
bool APP_instrument_clip_box(float box[4]);
