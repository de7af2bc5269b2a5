#pragma once
// Terrain patches of a binary tile. Pass 0 counts triangles and vertices
// per terrain slot and per patch; pass 1 turns each patch into one indexed
// display list of its draw layer and a scene patch record, feeds physical
// patches to the ground-height records and water patches to the water
// planes.
#include <cstddef>
#include <vector>

void DSF_BeginPatch(unsigned int terrain, double near_lod, double far_lod, unsigned char flags, int depth,
                    void* ref);
void DSF_BeginPrimitive(int kind, void* ref);
void DSF_EndPrimitive(void* ref);
void DSF_EndPatch(void* ref);

// Floats per vertex of a patch of coordinate depth d (5 or more).
int DSF_vertex_stride(int depth, bool water);

// The output vertices of one patch so far, by their floats: two runs are
// the same vertex when every float compares equal. Sized once for the
// patch (an open-addressed table of at least twice its vertex count), so
// adding never allocates.
class DSF_vertex_map {
 public:
  DSF_vertex_map(int stride, std::size_t vertex_count);
  // The output index of a stored run equal to run; otherwise stores run
  // under index and returns -1.
  int find_or_add(const float* run, int index);

 private:
  int stride_;
  std::size_t mask_;
  std::vector<const float*> keys_;
  std::vector<int> values_;
};

// Adds vertex `index` of src (stride floats each) to the de-duplicated
// output: its output index goes to indices, its floats to out when new.
void accum_pt(const float* src, int index, std::vector<float>& out, std::vector<int>& indices, DSF_vertex_map& map,
              int stride);
