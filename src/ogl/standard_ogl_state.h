#pragma once
// The plain OpenGL state that interface drawing expects: no fog, textures,
// lighting, blending, alpha or depth test, no bound buffers, arrays,
// shaders, polygon offset or two-sided drawing, and no remembered texture
// bindings.
void standard_ogl_state();
