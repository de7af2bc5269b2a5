#pragma once
// The aircraft editor's paint templates: an outline bitmap that shows where
// every part's texture coordinates fall, or a touch-up that blackens what
// lies outside the parts of an existing paint.
#include <string>

class veh_class;

// Paint 0 or 1 of the design; base is the aircraft file's path without its
// extension. An outline is written beside an existing paint as
// "..._new.png"; so is a touch-up, so the paint itself is never replaced.
// Without an existing paint the template is written under the paint's name.
// The written file's path, or empty when nothing was written.
std::string make_paint_template(const veh_class& v, const std::string& base, int paint, bool outline);
