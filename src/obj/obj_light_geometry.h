#pragma once
// Light records turned into vertices: billboards (4 vertices of 14 floats a
// light) into any of three sinks, and ground squares (4 vertices of 5 floats).
// An optional 4x4 matrix in OpenGL column order places positions as points
// and directions with w = 0, with no division by w.
#include <cstddef>
#include <vector>

#include "obj/obj_lightinfo.h"

class OGL_vertex_stream;

inline constexpr int light_vertex_floats = 14;
inline constexpr int ground_vertex_floats = 5;
inline constexpr int vertices_per_light = 4;

// A cursor into a caller-owned buffer sized by the storage calculators;
// fill() does not test the room left.
struct block_light_inserter {
  float* cursor;
  int vertex_size;
  int left;
  float* fill()
  {
    float* v = cursor;
    cursor += vertex_size;
    left -= vertex_size;
    return v;
  }
};

// A growable float array of whole vertices.
struct vector_stream {
  std::vector<float> data;
  int vertex_size = light_vertex_floats;
  float* fill()
  {
    data.resize(data.size() + static_cast<std::size_t>(vertex_size), 0.0f);
    return data.data() + data.size() - vertex_size;
  }
  int count() const { return static_cast<int>(data.size()) / vertex_size; }
};

// The four columns of a matrix, 16-byte aligned.
struct alignas(16) light_matrix {
  float m[16];
};

int OBJ_calc_ground_storage(const OBJ_lightinfo* first, const OBJ_lightinfo* last);
int OBJ_calc_billboard_storage(const OBJ_lightinfo* first, const OBJ_lightinfo* last);

// a, b: sine and cosine of the heading that turns the squares.
void OBJ_transform_ground_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, float* out, int room,
                                 float* matrix, float a, float b);
void OBJ_transform_billboard_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, float* out, int room,
                                    float* matrix, float a, float b);

// The billboard transform. a: size randomness (0 for none); b: the phase
// added to the packed phase value (0 for none).
template <class S>
void transform_dir_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, S& sink, const light_matrix* matrix,
                          float a, float b);

extern template void transform_dir_lights<OGL_vertex_stream>(const OBJ_lightinfo*, const OBJ_lightinfo*,
                                                             OGL_vertex_stream&, const light_matrix*, float, float);
extern template void transform_dir_lights<block_light_inserter>(const OBJ_lightinfo*, const OBJ_lightinfo*,
                                                                block_light_inserter&, const light_matrix*, float,
                                                                float);
extern template void transform_dir_lights<vector_stream>(const OBJ_lightinfo*, const OBJ_lightinfo*, vector_stream&,
                                                         const light_matrix*, float, float);
