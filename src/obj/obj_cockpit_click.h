#pragma once
// Mouse clicks on the user aircraft's 3-D cockpit object: once per frame,
// the manipulator under the mouse is found and pressed, the held one is
// dragged and let go. Main thread only: it reads the OpenGL matrices, the
// mouse record and the view, and runs commands.
#include <cstdint>

struct obj_mod_struct;

// obj is placed at (x, y, z) turned by heading, pitch and roll (degrees) in
// the frame of the current modelview matrix; the modelview and projection
// matrices and the viewport are those the object is drawn with. mouse is
// the mouse in window pixels (y upward); st receives the texture
// coordinates of the point hit. region is -2 unless a panel manipulator is
// under the mouse, then its panel region (-1: the whole panel). True for a
// panel hit; false otherwise, and while any other manipulator is held.
bool obj_cockpit_click(obj_mod_struct* obj, float x, float y, float z, float heading, float pitch, float roll,
                       const float mouse[2], float st[2], int32_t& region);

// The object is going away or being read anew: a held manipulator of it is
// dropped (a command it holds is let go at the next click step). Called by
// the object record itself.
void obj_cockpit_click_forget(const obj_mod_struct* obj);
