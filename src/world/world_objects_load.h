#pragma once
// Loading the shared airport objects at start-up.

// Loads every object into its handle in ren, after the package scan. An
// object no package provides, or whose file cannot be read, is logged and
// left null: the airports are drawn without it.
void load_world_objects();
