#pragma once
// Static friction of a braked wheel that is not turning.
#include "fm/fm_contact_frame.h"

class flt_class;
struct flt_gear_class;

// Ties the wheel's contact patch to the ground where it stuck, through the
// tire's give, and holds any push up to the friction limit fmax (N): a
// steady push below the limit leaves the aircraft standing instead of
// creeping. V is the patch's speed over the ground and normal the ground's
// unit normal, both local; N the normal force, dt the step. Writes the
// friction force in body axes (side Fx, axial Fz) and returns true while it
// holds; false once the push has used up the give: the wheel slides.
bool tire_hold_braked_wheel(const flt_class& f, flt_gear_class& tg, const fm_vec3& V, const fm_vec3& normal, float N,
                            float fmax, float dt, float* Fx, float* Fz);
