#pragma once
// Water planes: every water triangle of a tile kept as a bounding sphere
// with the height of its lowest corner, in a culling quadtree of the tile,
// so the world drawing can find the water surface near the viewer.
#include "tiles/ren_quadtree.h"

struct UTL_geoid;

// Makes a plane of the triangle (three corners x, y, z in the tile frame)
// with the tile's frame and files it in the tile's water tree (depth 7, no
// order); the tree owns it from then on.
water_plane_struct* REN_add_water_plane(REN_quadtree<water_plane_traits>& tree, const float tri[9],
                                        const UTL_geoid& frame);
