#pragma once
// The render target drawing goes to, as all drawing code reads it.
class OGL_framebuffer {
 public:
  // 0 the window or an 8-bit target, 1 a 16-bit float target, 2 the G-buffer.
  static inline int mTypeNow = 0;
  // The GL framebuffer object bound for drawing, 0 for the window.
  static inline unsigned mObjNow = 0;
};
