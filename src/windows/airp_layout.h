#pragma once
// The airport window's top-down drawing of an airport's pavement, fitted
// into a frame of the window.

// Draws airport apt (an index of vec_apt) in the rectangle from (left,
// bottom), w by h window units; the triangles are built again only when
// the airport changes.
void airp_layout(int apt, float left, float bottom, float w, float h);
