#pragma once
// Object and autogen point placements of a binary tile: thinned by the
// object density, dropped inside the object exclusion zones of files read
// before into the same tile, and filed into the tile's cells.

// Callback of the tile reader: one object or autogen point of definition
// def at planes (longitude, latitude, heading, and elevation when planes
// is above 3). ref is the DSF_LoadState. Acts in the build pass.
void DSF_AddObject(unsigned int def, double* planes, int plane_count, void* ref);
