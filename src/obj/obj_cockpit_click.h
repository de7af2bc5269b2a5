#pragma once
// Where the pointer meets a 3-D cockpit object.
#include "obj/obj_ref.h"

// Casts the pointer at window point (mouse_x, mouse_y) through the object
// placed at (x, y, z) with the angles psi, the, phi. On a hit: true, the
// panel texture ratios u and v, and the click region (negative for the
// whole panel) with its rectangle x1, y1, x2, y2. No object has click
// geometry yet, so nothing is ever hit.
bool obj_cockpit_click(const obj_ref& obj, float x, float y, float z, float psi, float the, float phi,
                       float mouse_x, float mouse_y, float* u, float* v, int* region, int rect[4]);
