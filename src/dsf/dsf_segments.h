#pragma once
// Network segment callbacks of the tile reader. A chain of the file comes
// as segments between its junctions; the counting pass decides which
// segments load and counts them per cell, so that the tile's last road
// network can be sized in one go; the build pass converts them to the
// tile's frame and adds them to that network. ref is the DSF_LoadState.

// Junction identifiers above this are refused: the network keeps a table
// entry for every identifier up to the highest one.
inline constexpr int dsf_max_junction_id = 1 << 22;

void DSF_BeginSegment(unsigned int def, unsigned int subtype, double* point, bool curved, void* ref);
void DSF_AddSegmentShapePoint(double* point, bool curved, void* ref);
void DSF_EndSegment(double* point, bool curved, void* ref);
