#pragma once
// The texture bindings of every texture unit, as last set.

// Forgets the bindings, so the next bind goes to OpenGL (after another
// context was made current, for instance).
void TEX_reset_bind();
