#pragma once
// The two sinks every scenery builder writes into: triangle patches
// (REN_extrude_patch) and placed objects (REN_extrude_object). The same
// builder can so feed a build job's extruder, the light-baking extruder, an
// airport light placer or a plain triangle collector.
#include <vector>

struct obj_mod_struct;
struct REN_layer;

// Patch types of extrude_patch.
enum REN_patch_type {
  patch_tris = 0,
  patch_tri_strip = 1,
  patch_tri_fan = 2,
  patch_quads = 3,
  patch_quad_strip = 4,
  patch_lines = 5,
  patch_line_strip = 6,
  patch_points = 7,
  patch_set_mode = 8,   // no geometry: count carries the draw mode of lists made from now on
  patch_end_group = 9,  // no geometry: the patch group ends
};

// Bit of an extrude_patch_surface code that selects the overlay surface set.
inline constexpr int surface_overlay_bit = 0x10000;

class REN_extrude_patch {
 public:
  virtual ~REN_extrude_patch() = default;
  // count vertices of one patch; arrays are tightly packed (3, 3, 4, 2, 2
  // floats a vertex) and any but positions may be null. A non-zero surface
  // collects the patch as hard surface with that code. near and far bound
  // the drawing distance (0 and -1: no limit).
  virtual void extrude_patch(int type, int count, float* xyz, float* normals, float* colours, float* st1, float* st2,
                             int surface, float near_dist, float far_dist) = 0;
  // Room for an indexed triangle list in one interleaved buffer: each
  // requested array pointer gets the address of its component in the first
  // vertex, stride the floats per vertex and base the value to add to each
  // local index. where (x at 0, z at 2) places the patch.
  virtual void extrude_patch_indexed(int vertex_count, int index_count, const float* where, float** xyz,
                                     float** normals, float** colours, float** st1, float** st2, int** indices,
                                     int* base, int* stride, float near_dist, float far_dist) = 0;
  // Hard-surface triangles: vertices stride floats apart, indices already
  // counting from first; code bits 0-15 the surface, surface_overlay_bit
  // the set.
  virtual void extrude_patch_surface(int vertex_count, int index_count, const float* xyz, const int* indices,
                                     int first, int stride, int code) = 0;
};

class REN_extrude_object {
 public:
  virtual ~REN_extrude_object() = default;
  // Places one of count candidates (count >= 1) at tile-frame (x, y, z);
  // on_ground takes y from the terrain. Writes the final y and the
  // heading, pitch and roll when the outputs are given. Null when no
  // candidate fits the spot.
  virtual obj_mod_struct* extrude_obj(float x, float y, float z, float heading, bool on_ground, float param,
                                      obj_mod_struct* const* models, int count, float* out_y, float* out_angles,
                                      int probe_slot, int seed) = 0;
  // The same at a longitude and latitude in degrees, on the terrain.
  virtual obj_mod_struct* extrude_obj_lonlat(double lon, double lat, float heading, float param,
                                             obj_mod_struct* const* models, int count, float* out_xyz,
                                             float* out_angles, int probe_slot, int seed) = 0;
};

// One record an extruder filed into a layer's quadtree.
struct extrude_result_t {
  REN_layer* layer;
  void* record;
};

class REN_extruder : public REN_extrude_patch, public REN_extrude_object {
 public:
  // Worker: turns what was received into display lists and instance
  // clusters on this thread's shared GL context.
  virtual void ogl_extrusion(int probe_slot) = 0;
  // Main thread: files every record into its layer's quadtree and reports
  // it in the matching vector (any may be null).
  virtual void sink_objects(std::vector<extrude_result_t>* objects, std::vector<extrude_result_t>* patches,
                            std::vector<extrude_result_t>* clusters) = 0;
  // Non-zero when sink_objects stopped early and wants to be called again.
  virtual int sink_pending() const { return 0; }
};

// A patch sink that only gathers triangles (9 floats each) and their
// bounds, for callers that want an airport's pavement as plain geometry.
class REN_extrude_collect : public REN_extrude_patch {
 public:
  void extrude_patch(int type, int count, float* xyz, float* normals, float* colours, float* st1, float* st2,
                     int surface, float near_dist, float far_dist) override;
  void extrude_patch_indexed(int vertex_count, int index_count, const float* where, float** xyz, float** normals,
                             float** colours, float** st1, float** st2, int** indices, int* base, int* stride,
                             float near_dist, float far_dist) override;
  void extrude_patch_surface(int vertex_count, int index_count, const float* xyz, const int* indices, int first,
                             int stride, int code) override;

  float bounds_min[3] = {9.9e9f, 9.9e9f, 9.9e9f};
  float bounds_max[3] = {-9.9e9f, -9.9e9f, -9.9e9f};
  std::vector<float> triangles;

 private:
  void widen(const float* p);
  void push(const float* p);

  std::vector<float> scratch_vertices;
  std::vector<int> scratch_indices;
};
