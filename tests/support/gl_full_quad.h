#pragma once
// Full-viewport quads for tests that read texels back as pixels.

// A textured quad from (-1, -1) to (1, 1) with texture coordinates 0 to 1,
// in whatever state the caller set.
void draw_full_viewport_quad();

// Draws a texture over the whole viewport, unlit and untinted, with
// identity matrices.
void draw_texture_over_viewport(unsigned texture);
