#pragma once
// Beach strips along coastline polygons: runs of one beach kind covered by
// the kind's tiles with cap tiles at their ends, draped onto the terrain.
#include <vector>

#include "scenery/facade_beach_defs.h"

class REN_extrude_patch;
struct REN_ytest_buckets;

// Collects a strip's quads (8 floats a vertex: position, normal, s, t) and
// joins a quad to the last one where it continues it exactly.
class StQuadMerger {
 public:
  StQuadMerger(REN_extrude_patch* patch, const REN_ytest_buckets* buckets) : buckets(buckets), patch(patch) {}
  ~StQuadMerger() { Output(); }
  StQuadMerger(const StQuadMerger&) = delete;
  StQuadMerger& operator=(const StQuadMerger&) = delete;

  void Break() { open = false; }
  void Output();
  void AddQuad(const float xyz[12], const float st[8]);
  // The part between the fractions a and b of the quad's length.
  void AddQuadScaled(const float xyz[12], float a, float b, const float st[8]);
  // The part between a and b of a chain of count quads whose lengths are
  // the fractions f of the chain, textured with st over that part.
  void AddMultiQuadScaled(const float* quads, const float* f, int count, float a, float b, const float st[8]);

  const std::vector<float>& vertices() const { return verts; }

 private:
  bool open = false;
  const REN_ytest_buckets* buckets;
  std::vector<float> verts;
  REN_extrude_patch* patch;
};

// points: (x, z) pairs in the tile's frame; kinds: one per point, the kind
// of the segment starting there. Nothing is laid for fewer than two points
// or a ring of two.
void BuildBeach(const BeachDef_t& def, const std::vector<float>& points, const std::uint8_t* kinds, bool closed,
                REN_extrude_patch* patch, const REN_ytest_buckets* buckets);

// The strip's quads into merger, without draping them.
void LayBeach(const BeachDef_t& def, const std::vector<float>& points, const std::uint8_t* kinds, bool closed,
              StQuadMerger& merger);
