#pragma once
// Flat polygons with holes into triangles for a patch sink: the caller
// gives rings of vertices (x, y, z, normal, then s, t unless untextured);
// when the object goes, the rings are tessellated (odd winding) and the
// triangles draped onto a terrain grid, or welded as they are without
// one, optionally a second time facing the other way.
#include <list>
#include <vector>

class REN_extrude_patch;
struct REN_ytest_buckets;

class polygon_extruder {
 public:
  polygon_extruder(REN_extrude_patch* sink, const REN_ytest_buckets* grid, const float* level, int untextured,
                   float near_dist, float far_dist, int surface, int two_sided);
  ~polygon_extruder();
  polygon_extruder(const polygon_extruder&) = delete;
  polygon_extruder& operator=(const polygon_extruder&) = delete;

  void begin_contour();
  void reserve(int n);
  void vertex(const float* v);
  void end_contour() {}

  // Tessellator callbacks; the extruder is the polygon data.
  static void Begin(unsigned type, void* self);
  static void Vertex(void* vertex, void* self);
  static void End(void* self);

  int floats_per_vertex() const { return fpv; }

 private:
  void send(int surface);

  std::list<std::vector<float>> contours;
  std::vector<float> output;
  REN_extrude_patch* sink;
  const REN_ytest_buckets* grid;
  const float* level;
  int untextured;
  float near_dist, far_dist;
  int surface;
  int two_sided;
  int fpv;
  unsigned prim = 0;
  const float* first = nullptr;
  const float* prev = nullptr;
  int seen = 0;
};
