/*
 * Rectangles in interface points are turned into pixel boxes for the GL scissor test. OGL_scissors
 * and OGL_scissors_end switch the test around a widget's drawing, while suspend and resume save
 * and restore it around drawing that must not be clipped.
 */
#include "ogl/ogl_scissors.h"

#include <GL/gl.h>

#include <algorithm>

#include "ogl/ogl_string.h"
#include "ui/wins.h"

namespace {

// Edges that crossed during clipping give 0, because glScissor rejects negative sizes.
int positive_span(float from, float to) { return to > from ? static_cast<int>(to - from) : 0; }

}  // namespace

ogl_scissor_box OGL_scissor_pixels(float left, float bottom, float width, float height, float org_x, float org_y,
                                   const float* clip, float scale)
{
  // The origin is added before clipping, so clip must be in absolute points. With origin 0, left
  // 10, width 20, a clip from 20 to 25 and scale 1.5, the edges become 30 and 37.5 and the width
  // 7.
  left += org_x;
  bottom += org_y;
  float right = left + width, top = bottom + height;
  if (clip) {
    left = std::max(left, clip[0]);
    bottom = std::max(bottom, clip[1]);
    right = std::min(right, clip[2]);
    top = std::min(top, clip[3]);
  }
  left *= scale;
  bottom *= scale;
  right *= scale;
  top *= scale;
  return {static_cast<int>(left), static_cast<int>(bottom), positive_span(left, right), positive_span(bottom, top)};
}

void OGL_scissors(float left, float bottom, float width, float height)
{
  // Text queued so far belongs to the earlier scissor state and must be drawn before it changes.
  OGL_text_batch_flush();
  float clip[4];
  const bool clipped = APP_instrument_clip_box(clip);
  const ogl_scissor_box b =
      OGL_scissor_pixels(left, bottom, width, height, wins.org_x, wins.org_y, clipped ? clip : nullptr, wins.ui_scale);
  glEnable(GL_SCISSOR_TEST);
  glScissor(b.left, b.bottom, b.width, b.height);
}

void OGL_scissors_end()
{
  OGL_text_batch_flush();
  glDisable(GL_SCISSOR_TEST);
}

ogl_scissor_state OGL_scissor_suspend()
{
  ogl_scissor_state was;
  was.on = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  // The box is read just when the test is on; resume does nothing for a state saved with it off.
  if (!was.on) return was;
  glGetIntegerv(GL_SCISSOR_BOX, was.box);
  glDisable(GL_SCISSOR_TEST);
  return was;
}

void OGL_scissor_resume(const ogl_scissor_state& was)
{
  if (!was.on) return;
  glScissor(was.box[0], was.box[1], was.box[2], was.box[3]);
  glEnable(GL_SCISSOR_TEST);
}
