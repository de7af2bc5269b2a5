#pragma once
// Turning vectors between an attitude's body axes (x right, y up, z aft)
// and its parent frame, and the air at a point, for the weapon steps.

// v_out = the body-axis vector v turned by roll phi, pitch the and heading
// psi (degrees) into the parent frame.
void wpn_to_parent(float psi, float the, float phi, const float v[3], float out[3]);
// The inverse turn: a parent-frame vector into the body axes.
void wpn_to_body(float psi, float the, float phi, const float v[3], float out[3]);
// Composes the relative attitude (psi1, the1, phi1) with its parent's
// (psi2, the2, phi2) into the outer frame.
void wpn_compose(float psi1, float the1, float phi1, float psi2, float the2, float phi2, float* psi, float* the,
                 float* phi);
// Air density (kg/m3) at local height y above the frame's sea-level sphere,
// scaled by aircraft slot's static pressure and temperature against the
// planet's reference day.
float wpn_density_at(int slot, float x, float y, float z);
