#pragma once
// Starts the object library: objects load through the registry on demand,
// so there is nothing to prepare yet.
void OBJ_init();
// Destroys the registry's lock at shut-down.
void OBJ_done();
