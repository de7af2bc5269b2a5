#pragma once
// One OpenGL texture of the texture layer.
class TEX_obj {
 public:
  // Main thread: deletes the texture names other threads released since
  // the last call.
  static void delete_some_texes();

  // The OpenGL pixel format of the loaded pixels (GL_RGBA, an S3TC
  // format, ...); 0 while nothing is loaded.
  unsigned gl_format = 0;
};
