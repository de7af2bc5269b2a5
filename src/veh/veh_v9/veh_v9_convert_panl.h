#pragma once
// The old panel instrument records of the mirror into the design's panel
// records.
class veh_class;
class veh_class_v9;

// Gives the design one panel record per old record and converts each.
// Classic instruments keep only an old light mode of 0, 1 or 7; any other
// is set to 0 in the mirror's own record first.
void v9_convert_panels(veh_class& v, veh_class_v9& old);
