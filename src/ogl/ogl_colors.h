#pragma once
// The one rule that turns an index of the colour table (colr) into the
// OpenGL colour that text and the 2-D calls draw in: the cockpit ambient
// colour on the low indices, then the red night lighting or the green night
// vision.

// Applies the red night lighting or the green night vision to a colour.
void OGL_night_filter(float rgb[3]);

// The colour of an index after the tint and the night filters; an index
// outside the table is black.
void OGL_index_rgb(int col, float rgb[3]);

// Sets the current OpenGL colour: three components when alpha is above
// 0.99, else four.
void OGL_set_rgb(const float rgb[3], float alpha);

// Sets the current OpenGL colour of an index with that opacity.
void OGL_setcolor(int col, float alpha);

// The colour ramp black, red, orange, yellow, green, blue, violet over v
// from 0 to 1 (v limited to that range), after the night filters.
void OGL_spectrum_color(float v, float rgb[3]);
// Sets that colour, opaque; draws nothing.
void OGL_spectrum_rgb(float v);
