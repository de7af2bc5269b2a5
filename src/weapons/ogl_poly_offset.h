#pragma once
// The cached polygon offset that draped and decal geometry share. Main
// thread only.

// The cached polygon offset: the amount last set; 0 means off.
extern int OGL_poly_offset_amount;
// Equal to the cached amount: nothing. Otherwise 0 disables
// GL_POLYGON_OFFSET_FILL, any other amount enables it with factor
// -10 x amount and units -1.
void OGL_poly_offset(int amount);
