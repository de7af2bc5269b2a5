#pragma once
// Raising one building from a facade definition along a polygon: scraper
// objects first when the floor code asks for them, then the panel builder
// (version 800) or the template builder (version 1000).
#include <vector>

struct REN_facade;
struct REN_degree;
class REN_extrude_patch;
class REN_extrude_object;
class REN_debug;

// points: (x, z) pairs in the tile's frame, each followed by its control
// point when curved. reference: a ground point at the polygon. wall_choices:
// one per entry of points, or null to choose by length and heading.
void REN_build_facade(const REN_facade& facade, const std::vector<float>& points, const float* reference,
                      const int* wall_choices, bool curved, int floor_code, REN_degree* tile, REN_extrude_patch* patch,
                      REN_extrude_object* objects, int terrain_code, int build_walls, int build_roof, REN_debug* debug);

// The two builders behind it; each brackets its output with the tag codes.
void REN_build_panel_facade(const REN_facade& facade, const std::vector<float>& points, const float* reference,
                            const int* wall_choices, bool curved, int floor_code, REN_degree* tile,
                            REN_extrude_patch* patch, int terrain_code, int build_walls);
void REN_build_template_facade(const REN_facade& facade, const std::vector<float>& points, const float* reference,
                               const int* wall_choices, bool curved, int floor_code, REN_degree* tile,
                               REN_extrude_patch* patch, REN_extrude_object* objects, int terrain_code,
                               int build_walls, int build_roof);
