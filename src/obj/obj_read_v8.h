#pragma once
// The reader of the text object format, version 800: every line after the
// header becomes calls on the command builder, writes into the object's
// point pool or sets an object property.
#include "utl/conditional_scanner.h"

class OBJ_command_builder;
struct obj_mod_struct;
class xmap_class;

// What build_obs_v8 returns besides 0 and 1.
inline constexpr int obj_v8_refused = -1;

// Reads the body of a version-800 file (the scanner stands after the
// header) under the given conditions. Returns 1 when the file holds a
// DEBUG line, else 0; obj_v8_refused, after an "ERROR: object " line in
// Log.txt, when a count or index of the file does not fit what it holds
// (a negative or too large count, an index past a table, a file that ends
// before its declared tables are filled).
int build_obs_v8(OBJ_command_builder& builder, obj_mod_struct& obj, xmap_class& scanner,
                 const conditional_t* conditions);
