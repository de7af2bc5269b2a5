#pragma once
// Pitch and roll, in degrees, that seat an object of the given heading on a
// surface with the given normal (three floats, expected of unit length):
// pitch is positive when the surface rises ahead, roll when it falls away
// to the right.
void correct_euler(float heading, float& pitch, float& roll, const float* normal);
