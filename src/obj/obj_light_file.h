#pragma once
// The reader of the light definition file "lights.txt"; it fills the light
// table (obj_light_table.h through OBJ_lights_init_from_disk).
#include <string>
#include <vector>

class xmap_class;

// One value operand: a name of the current parameter list (true, index set,
// value 0) or a number (false, index -1).
bool read_param_or_float(xmap_class& x, const std::vector<std::string>& params, int& index, float& value);
