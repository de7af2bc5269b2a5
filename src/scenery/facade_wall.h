#pragma once
// One wall of a panel facade along one side: rows and columns of texture
// panels for a floor and panel count, emitted as few quads as the grouping
// allows. Without a sink only the height is computed.
#include "dsf/geometry_3d.h"

struct FacadeWall_t;
class REN_extrude_patch;

// The height of the wall's top above the base side, in metres.
double BuildOneFacade(const FacadeWall_t& wall, const Segment3& base, const Segment3& roof, int floors, int panels,
                      const Vector3& up, bool sloped, int hard, double near_dist, double far_dist, int two_sided,
                      int doubled, REN_extrude_patch* sink);

void BuildOnePanel(const FacadeWall_t& wall, const Segment3& base, const Segment3& roof, const Vector3& up,
                   int first_col, int first_row, int end_col, int end_row, double x0, double y0, double x1, double y1,
                   bool on_roof, REN_extrude_patch* sink, int hard, double near_dist, double far_dist, int two_sided,
                   int doubled);
