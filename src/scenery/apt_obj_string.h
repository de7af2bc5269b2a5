#pragma once
// Object strings: objects repeated at a spacing along placed chains, the
// definition's entries taking turns, each turned along the chain.
#include <string>

#include "scenery/draped_defs.h"

class REN_extrude_object;
class REN_resource_mgr;
struct REN_degree;
struct UTL_geoid;

// Reads an "OBJECT_STRING" definition (version 850); false when no
// "OBJECT" line found an object.
bool REN_read_obj_string(int tile_lon, int tile_lat, const std::string& path, REN_obj_string_def& def,
                         REN_resource_mgr* mgr);

// Places the objects of one placement; its param is the spacing (metres).
void REN_build_obj_string(const REN_obj_string_def& def, const REN_bezier_placement& placement,
                          REN_extrude_object* sink, const REN_degree* tile, const UTL_geoid* frame, int probe_tag);
