#pragma once
// Starts the object library: publishes the animation and light data
// references, then reads the light table, which every object
// that names a light needs before it loads; objects themselves load
// through the registry on demand.
void OBJ_init();
// Destroys the registry's lock at shut-down.
void OBJ_done();
