#pragma once
// One aircraft light drawn through the light table: its definition looked
// up by name (or by name and parameters), placed and turned at the light,
// and queued for the pass's light drawing.
#include <initializer_list>
#include <vector>

struct OBJ_lightinfo;
class OBJ_create;
class xcam_class;

// export_name, when given, is the name an exported object carries the
// light under (recorded only where the program exports aircraft); list is
// not used. params are the light's parameters, as many as its definition
// takes; a named light takes none.
void build_any_light(const char* name, const char* export_name, float x, float y, float z, float psi, float the,
                     std::vector<OBJ_lightinfo>& list, xcam_class* cam, OBJ_create* obj,
                     std::initializer_list<double> params = {});
