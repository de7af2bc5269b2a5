#pragma once
// The generic kinds that show a value: the annunciator, readout, rolling
// counter, needle, tape and pointer (the needle and pointer can be
// dragged). u is the raw value, v the key-framed one; shown is whether the
// show conditions hold. False for a kind not drawn here.
#include <string>
#include <vector>

class veh_panl_class;

bool gen_display_kind(int index, veh_panl_class& rec, float u, float v, int lit, int interactive, bool shown);

// A pie (inner 0) or ring sector of the current instrument from `from` to
// `to` degrees, radius (or ring width) in panel pixels, in the one colour at
// fraction shade up image `image`.
void ins_pie(int image, float shade, float from, float to, float radius, float inner, int lit);

// The colour fraction of a pie's raw value u: 0.8 in the red bands, 0.2
// within the yellow limits, 0.5 between.
float gen_pie_shade(const veh_panl_class& rec, float u);

// The printable runs of a text display's bytes with the style each starts
// in: a control byte (1..31, or 128..255) sets the style to its key-framed
// value of byte - 1; the style starts at 0.
struct gen_text_run {
  int style;
  std::string text;
};
std::vector<gen_text_run> gen_text_runs(int index, const std::string& bytes);
