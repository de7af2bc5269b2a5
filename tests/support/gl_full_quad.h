#pragma once
// Draws a texture over the whole viewport, unlit and untinted, with
// identity matrices, so a test can read its texels back as pixels.
void draw_texture_over_viewport(unsigned texture);
