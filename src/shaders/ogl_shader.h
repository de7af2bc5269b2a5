#pragma once
// The shader programs of the renderer.

class OGL_shader {
 public:
  // Makes no shader program current: drawing falls back to the fixed
  // function pipeline.
  static void unbind_shaders();
};
