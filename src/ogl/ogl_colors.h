#pragma once
// The indexed colours that text and the 2-D calls draw in, and the one rule
// that turns an index into the OpenGL colour: the panel tint on the low
// indices, then the colour table's red night lighting or green night vision.

inline constexpr int ogl_col_count = 128;
// Indices up to this one are panel colours and take the panel tint.
inline constexpr int ogl_col_last_tinted = 42;

// The red, green and blue of each index, and the panel tint (one
// multiplier per channel).
struct ogl_col_table {
  float rgb[ogl_col_count][3] = {};
  float panel_tint[3] = {1.0f, 1.0f, 1.0f};
};
extern ogl_col_table ogl_cols;

// Sets one index (components 0 to 1); an index outside the table is ignored.
void OGL_col_assign(int col, float r, float g, float b);

// Applies the red night lighting or the green night vision to a colour.
void OGL_night_filter(float rgb[3]);

// The colour of an index after the tint and the night filters; an index
// outside the table is black.
void OGL_index_rgb(int col, float rgb[3]);

// Sets the current OpenGL colour of an index: three components when alpha
// is above 0.99, else four.
void OGL_setcolor(int col, float alpha);
