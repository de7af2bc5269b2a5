/*
 * Measures the text once and uses half that width both for the plate's edges and the
 * left-justified string's start.
 */
#include "ogl/ogl_text_plates.h"

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"

void OGL_gray_string(int col, float x, float y, std::string text)
{
  const float half = OGL_measure_string(text) / 2.0f;
  OGL_grayrect(x - half - 2.0f, y - 1.0f, x + half + 2.0f, y + 9.0f, 0.5f);
  OGL_string(col, x - half, y, text, 9999.0f, charset_prop, just_left);
}
