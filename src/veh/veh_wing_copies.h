#pragma once
// Left wings, the left horizontal stabiliser and the engine pylons 2 to 8
// of each row are described once, by their master entry; these calls make
// them follow it.
class veh_class;

// The side of the centreline an x position lies on: -1 left of it, +1 on
// or right of it (0 and values that are not numbers count as right).
int veh_side_sign(float x);

// Copies every right wing and the right stabiliser onto its left
// counterpart, mirrored, then pylon 1a onto 2a to 8a and pylon 1b onto 2b
// to 8b, each mirrored when its engine sits on the other side of the
// centreline from engine 1.
void copy_wing_masters(veh_class& design);
