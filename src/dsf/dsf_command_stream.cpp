/*
 * Walks a tile's command bytes once and turns them into callbacks, as far as the pass flags ask
 * for them. An opcode either changes the selection that later commands use (pool, definition,
 * subtype, junction offset, patch flags and distances) or draws points from the pools for objects,
 * chains, polygons and patches. Operands are measured against the end of the stream before they
 * are read, and indices are checked against their pool before a point is fetched. Points are
 * handed out by pointer, so the decoded pools must stay in place during the run.
 */
#include "dsf/dsf_command_stream.h"

#include <bit>
#include <cstdio>

#include "dsf/dsf_format.h"
#include "utl/le_bytes.h"

namespace {

constexpr int kOverrun = -1;  // a command's operands reach past the stream: stop there

// The command state of one pass and the reading position.
class command_runner {
 public:
  command_runner(const XSpan& commands, dsf_decoded_pools& pools, const dsf_definition_counts& defs,
                 DSFCallbacks_t* cb, int flags, void* ref)
      : p_(reinterpret_cast<const unsigned char*>(commands.begin)),
        end_(reinterpret_cast<const unsigned char*>(commands.end)),
        pools_(pools),
        defs_(defs),
        cb_(cb),
        ref_(ref),
        patches_((flags & dsf_CmdPatches) != 0),
        segments_((flags & dsf_CmdSegments) != 0),
        polygons_((flags & dsf_CmdPolys) != 0),
        objects_((flags & dsf_CmdObjects) != 0)
  {
  }

  // An operand overrun only ends the loop, so an open patch still gets its EndPatch before the
  // error is returned. Other error codes return at once, without that call.
  int run()
  {
    bool overran = false;
    while (p_ < end_) {
      const int r = command(*p_++);
      if (r == kOverrun) {
        overran = true;
        break;
      }
      if (r != 0) return r;
    }
    if (patches_ && patch_open_) cb_->EndPatch(ref_);
    if (overran) {
      std::puts("DSF ERROR: We overran the command atom.");
      return dsf_ErrMisformattedCommandAtom;
    }
    return dsf_ErrOK;
  }

 private:
  // Compares with the bytes left instead of advancing the pointer, so a huge n cannot wrap. The
  // readers below do not check for themselves, so a has call must cover their bytes first.
  bool has(std::size_t n) const { return static_cast<std::size_t>(end_ - p_) >= n; }
  std::uint8_t u8() { return *p_++; }
  std::uint16_t u16()
  {
    const std::uint16_t v = UTL_get_le16(p_);
    p_ += 2;
    return v;
  }
  std::uint32_t u32()
  {
    const std::uint32_t v = UTL_get_le32(p_);
    p_ += 4;
    return v;
  }
  float f32() { return std::bit_cast<float>(u32()); }
  static std::uint16_t at16(const unsigned char* list, std::size_t j) { return UTL_get_le16(list + 2 * j); }
  static std::uint32_t at32(const unsigned char* list, std::size_t j) { return UTL_get_le32(list + 4 * j); }

  // Checks that point i of the current 16-bit pool exists.
  int check16(std::uint32_t i) const
  {
    if (!cur16_) {
      std::puts("DSF ERROR: A command uses points before a pool is selected.");
      return dsf_ErrPointOutOfRange;
    }
    if (i >= cur16_->count) {
      std::printf("DSF ERROR: Point out of range.  Desired = %u.  Points in pool = %u.\n", i, cur16_->count);
      return dsf_ErrPointOutOfRange;
    }
    return 0;
  }
  // Ranges stop before last. Indices only rise within one, so testing the highest is enough: for
  // 10 to 14 that is 13. An empty or reversed range passes even with no pool selected, and the
  // loops that follow then fetch nothing.
  int check16_range(std::uint32_t first, std::uint32_t last) const
  {
    return first < last ? check16(last - 1) : 0;
  }
  int check16_list(const unsigned char* list, std::size_t n) const
  {
    for (std::size_t j = 0; j < n; ++j)
      if (const int r = check16(at16(list, j))) return r;
    return 0;
  }
  int check32(std::uint32_t i) const
  {
    if (!cur32_) {
      std::puts("DSF ERROR: A network chain uses points before a 32-bit pool is selected.");
      return dsf_ErrPointOutOfRange;
    }
    // chain reads the junction plane of each point, so with fewer planes it would read past the
    // point's own values.
    if (cur32_->planes <= dsf_JunctionPlane) {
      std::printf("DSF ERROR: A network chain needs %d planes; its pool has %d.\n", dsf_JunctionPlane + 1,
                  cur32_->planes);
      return dsf_ErrPointOutOfRange;
    }
    if (i >= cur32_->count) {
      std::printf("DSF ERROR: Point out of range in a network chain.  Desired = %u.  Points in pool = %u.\n", i,
                  cur32_->count);
      return dsf_ErrPointOutOfRange;
    }
    return 0;
  }
  int check_definition(std::uint32_t count, const char* kind) const
  {
    // definition_ starts as all ones, which no 32-bit count exceeds, so a command that comes
    // before any definition is set is refused here too.
    if (definition_ < count) return 0;
    std::printf("DSF ERROR: %s definition out of range.  Desired = %u.  Definitions = %u.\n", kind, definition_,
                count);
    return dsf_ErrDefinitionOutOfRange;
  }

  // Returns 0 to go on, kOverrun, or an error code that ends the run. Operands are consumed even
  // when the pass does not want the result, because the next opcode is found only by stepping over
  // them.
  int command(std::uint8_t op)
  {
    switch (op) {
      case dsf_Reserved:
        std::puts("DSF ERROR: We hit the reserved command.");
        return dsf_ErrBadCommand;
      case dsf_PoolSelect:
        if (!has(2)) return kOverrun;
        return select_pool(u16());
      case dsf_JunctionOffsetSelect:
        if (!has(4)) return kOverrun;
        junction_offset_ = u32();
        return 0;
      case dsf_SetDefinition8:
        if (!has(1)) return kOverrun;
        definition_ = u8();
        return 0;
      case dsf_SetDefinition16:
        if (!has(2)) return kOverrun;
        definition_ = u16();
        return 0;
      case dsf_SetDefinition32:
        if (!has(4)) return kOverrun;
        definition_ = u32();
        return 0;
      case dsf_SetRoadSubtype8:
        if (!has(1)) return kOverrun;
        subtype_ = u8();
        return 0;
      case dsf_Object:
        if (!has(2)) return kOverrun;
        return objects(u16(), 1, true);
      case dsf_ObjectRange: {
        if (!has(4)) return kOverrun;
        const std::uint16_t first = u16();
        const std::uint16_t last = u16();
        return objects(first, last, false);
      }
      case dsf_NetworkChain:
      case dsf_NetworkChain32: {
        if (!has(1)) return kOverrun;
        const std::size_t n = u8();
        const std::size_t width = op == dsf_NetworkChain ? 2 : 4;
        if (!has(n * width)) return kOverrun;
        const unsigned char* list = p_;
        p_ += n * width;
        // The 16-bit list is relative to the junction offset, as is the range form: with offset
        // 1000, entry 5 means point 1005. The 32-bit list holds full indices.
        if (op == dsf_NetworkChain)
          return chain(n, true, [&](std::size_t j) { return std::uint32_t(at16(list, j) + junction_offset_); });
        return chain(n, false, [&](std::size_t j) { return at32(list, j); });
      }
      case dsf_NetworkChainRange: {
        if (!has(4)) return kOverrun;
        const std::uint16_t first = u16();
        const std::uint16_t last = u16();
        // A last at or below first gives no points instead of a negative length.
        const std::size_t n = first < last ? last - first : 0;
        return chain(n, false, [&](std::size_t j) { return std::uint32_t(first + j + junction_offset_); });
      }
      case dsf_Polygon: {
        if (!has(3)) return kOverrun;
        const std::uint16_t param = u16();
        const std::size_t n = u8();
        if (!has(2 * n)) return kOverrun;
        const unsigned char* list = p_;
        p_ += 2 * n;
        // The indices are checked whether or not the pass wants polygons, so a bad polygon stops
        // the other passes too.
        if (const int r = check16_list(list, n)) return r;
        if (!polygons_) return 0;
        if (const int r = begin_polygon(param)) return r;
        winding_list(list, n);
        cb_->EndPolygon(ref_);
        return 0;
      }
      case dsf_PolygonRange: {
        if (!has(6)) return kOverrun;
        const std::uint16_t param = u16();
        const std::uint16_t first = u16();
        const std::uint16_t last = u16();
        if (const int r = check16_range(first, last)) return r;
        if (!polygons_) return 0;
        if (const int r = begin_polygon(param)) return r;
        winding_range(first, last);
        cb_->EndPolygon(ref_);
        return 0;
      }
      case dsf_NestedPolygon:
        return nested_polygon();
      case dsf_NestedPolygonRange:
        return nested_polygon_range();
      case dsf_TerrainPatch:
        return patch();
      case dsf_TerrainPatchFlags:
        if (!has(1)) return kOverrun;
        patch_flags_ = u8();
        return patch();
      case dsf_TerrainPatchFlagsLOD:
        if (!has(9)) return kOverrun;
        // These values stay set, so a later plain dsf_TerrainPatch reuses the flags and distances
        // given last.
        patch_flags_ = u8();
        near_ = f32();
        far_ = f32();
        return patch();
      case dsf_Triangle:
      case dsf_TriangleStrip:
      case dsf_TriangleFan:
        // The nine primitive opcodes follow one another in threes, one three per kind, so the
        // division gives 0 for triangles, 1 for strips and 2 for fans: dsf_TriangleStrip is
        // dsf_Triangle + 3, giving 1.
        return primitive_list((op - dsf_Triangle) / 3);
      case dsf_TriangleCrossPool:
      case dsf_TriangleStripCrossPool:
      case dsf_TriangleFanCrossPool:
        return primitive_cross_pool((op - dsf_Triangle) / 3);
      case dsf_TriangleRange:
      case dsf_TriangleStripRange:
      case dsf_TriangleFanRange:
        return primitive_range((op - dsf_Triangle) / 3);
      case dsf_Comment8:
        if (!has(1)) return kOverrun;
        return skip(u8());
      case dsf_Comment16:
        if (!has(2)) return kOverrun;
        return skip(u16());
      case dsf_Comment32:
        if (!has(4)) return kOverrun;
        return skip(u32());
      default:
        std::printf("DSF ERROR: We have an unknown command 0x%02X\n", op);
        return dsf_ErrBadCommand;
    }
  }

  int skip(std::uint32_t n)
  {
    if (!has(n)) return kOverrun;
    p_ += n;
    return 0;
  }

  // One number selects a 16-bit and a 32-bit pool together. With 3 pools of the first sort and 5
  // of the second, 2 selects both, 4 selects only the 32-bit one and clears cur16_, and 5 is
  // refused with the old selection kept. A cleared pointer makes the check functions reject point
  // use rather than read an earlier pool.
  int select_pool(std::uint16_t i)
  {
    const std::size_t n16 = pools_.pools16.size();
    const std::size_t n32 = pools_.pools32.size();
    if (i < n16) {
      cur16_ = &pools_.pools16[i];
      planes16_ = cur16_->planes;
      cur32_ = nullptr;
      planes32_ = -1;
      if (i < n32) {
        cur32_ = &pools_.pools32[i];
        planes32_ = cur32_->planes;
      }
    } else if (i < n32) {
      cur16_ = nullptr;
      cur32_ = &pools_.pools32[i];
      planes32_ = cur32_->planes;
    } else {
      std::printf(
          "DSF ERROR: Pool out of range at pool select.  Desired = %d.  Normal pools = %d.  32-bit pools = %d.\n", i,
          static_cast<int>(n16), static_cast<int>(n32));
      return dsf_ErrPoolOutOfRange;
    }
    return 0;
  }

  // A single object becomes the range first to first + 1, computed in 32 bits so that index 65535
  // does not wrap to 0.
  int objects(std::uint32_t first, std::uint32_t last, bool single)
  {
    if (single) last = first + 1;
    if (const int r = check16_range(first, last)) return r;
    if (!objects_ || first >= last) return 0;
    if (const int r = check_definition(defs_.objects, "Object")) return r;
    for (std::uint32_t i = first; i < last; ++i) cb_->AddObject(definition_, cur16_->point(i), planes16_, ref_);
    return 0;
  }

  // Splits a chain into segments at its junctions, the points whose junction plane is not zero. A
  // junction inside the chain ends one segment and begins the next; at the first point it can only
  // begin one, at the last only end one. Junction, shape, junction, shape, junction thus gives
  // begin, shape, end, begin, shape, end. index maps a place in the chain to a point number, which
  // lets the three encodings share this code.
  template <typename Index>
  int chain(std::size_t n, bool warn_shape_ends, Index index)
  {
    // All points are checked before the first callback, so a bad index cannot leave a segment half
    // sent.
    for (std::size_t j = 0; j < n; ++j)
      if (const int r = check32(index(j))) return r;
    if (!segments_ || n == 0) return 0;
    if (const int r = check_definition(defs_.networks, "Network")) return r;
    const bool curved = planes32_ > dsf_CurvedNetworkPlanes;
    for (std::size_t j = 0; j < n; ++j) {
      double* pt = cur32_->point(index(j));
      // Written as a negated equality, so a NaN also counts as a junction.
      if (!(pt[dsf_JunctionPlane] == 0.0)) {
        if (j > 0) cb_->EndSegment(pt, curved, ref_);
        if (j + 1 < n) cb_->BeginSegment(definition_, subtype_, pt, curved, ref_);
      } else {
        if (warn_shape_ends && (j == 0 || j + 1 == n))
          std::puts("DSF ERROR: Road contains a shape point for one of it's ends.");
        cb_->AddSegmentShapePoint(pt, curved, ref_);
      }
    }
    return 0;
  }

  // The four polygon commands all come through here, so the definition is tested before
  // BeginPolygon and a refusal leaves nothing to close.
  int begin_polygon(std::uint16_t param)
  {
    if (const int r = check_definition(defs_.polygons, "Polygon")) return r;
    cb_->BeginPolygon(definition_, param, planes16_, ref_);
    return 0;
  }
  // Fetches points unchecked: callers must have run the indices through check16_list.
  void winding_list(const unsigned char* list, std::size_t n)
  {
    cb_->BeginPolygonWinding(ref_);
    for (std::size_t j = 0; j < n; ++j) cb_->AddPolygonPoint(cur16_->point(at16(list, j)), ref_);
    cb_->EndPolygonWinding(ref_);
  }
  void winding_range(std::uint32_t first, std::uint32_t last)
  {
    cb_->BeginPolygonWinding(ref_);
    for (std::uint32_t i = first; i < last; ++i) cb_->AddPolygonPoint(cur16_->point(i), ref_);
    cb_->EndPolygonWinding(ref_);
  }

  int nested_polygon()
  {
    if (!has(3)) return kOverrun;
    const std::uint16_t param = u16();
    const std::size_t w = u8();
    // The whole command must fit before any of it is carried out.
    const unsigned char* windings = p_;
    for (std::size_t j = 0; j < w; ++j) {
      if (!has(1)) return kOverrun;
      const std::size_t n = u8();
      if (!has(2 * n)) return kOverrun;
      if (const int r = check16_list(p_, n)) return r;
      p_ += 2 * n;
    }
    if (!polygons_) return 0;
    if (const int r = begin_polygon(param)) return r;
    for (std::size_t j = 0; j < w; ++j) {
      // This second walk starts again from the saved position and tests nothing, since the first
      // walk has covered the same counts and indices.
      const std::size_t n = *windings;
      winding_list(windings + 1, n);
      windings += 1 + 2 * n;
    }
    cb_->EndPolygon(ref_);
    return 0;
  }

  int nested_polygon_range()
  {
    if (!has(5)) return kOverrun;
    const std::uint16_t param = u16();
    const std::size_t w = u8();
    const std::uint16_t first = u16();
    if (!has(2 * w)) return kOverrun;
    const unsigned char* ends = p_;
    p_ += 2 * w;
    // Each winding ends where the next begins: first 10 with ends 14 and 20 gives points 10 to 13
    // and 14 to 19.
    std::uint32_t start = first;
    for (std::size_t j = 0; j < w; ++j) {
      if (const int r = check16_range(start, at16(ends, j))) return r;
      start = at16(ends, j);
    }
    if (!polygons_) return 0;
    if (const int r = begin_polygon(param)) return r;
    start = first;
    for (std::size_t j = 0; j < w; ++j) {
      winding_range(start, at16(ends, j));
      start = at16(ends, j);
    }
    cb_->EndPolygon(ref_);
    return 0;
  }

  int patch()
  {
    if (patches_) {
      if (const int r = check_definition(defs_.terrain, "Terrain")) return r;
      // The stream has no command that closes a patch, so the next patch closes the one before,
      // and run closes the last.
      if (patch_open_) cb_->EndPatch(ref_);
      cb_->BeginPatch(definition_, near_, far_, patch_flags_, planes16_, ref_);
    }
    patch_open_ = true;
    return 0;
  }

  int primitive_list(int kind)
  {
    if (!has(1)) return kOverrun;
    const std::size_t n = u8();
    if (!has(2 * n)) return kOverrun;
    const unsigned char* list = p_;
    p_ += 2 * n;
    if (const int r = check16_list(list, n)) return r;
    if (!patches_) return 0;
    cb_->BeginPrimitive(kind, ref_);
    for (std::size_t j = 0; j < n; ++j) cb_->AddPatchVertex(cur16_->point(at16(list, j)), ref_);
    cb_->EndPrimitive(ref_);
    return 0;
  }

  int primitive_cross_pool(int kind)
  {
    static const char* const messages[] = {
        "DSF ERROR: Pool out of range at triange cross-pool.  Desired = %d.  Normal pools = %d.\n",
        "DSF ERROR: Pool out of range at triange strip cross-pool.  Desired = %d.  Normal pools = %d.\n",
        "DSF ERROR: Pool out of range at triange fan cross-pool.  Desired = %d.  Normal pools = %d.\n"};
    if (!has(1)) return kOverrun;
    const std::size_t n = u8();
    if (!has(4 * n)) return kOverrun;
    // Vertices are sent while the list is still being checked, unlike in the two other forms, so a
    // bad pool or point returns after BeginPrimitive and without EndPrimitive.
    if (patches_) cb_->BeginPrimitive(kind, ref_);
    for (std::size_t j = 0; j < n; ++j) {
      const std::uint16_t pool = u16();
      const std::uint16_t point = u16();
      if (pool >= pools_.pools16.size()) {
        std::printf(messages[kind], pool, static_cast<int>(pools_.pools16.size()));
        return dsf_ErrPoolOutOfRange;
      }
      // The pool comes from the operand, so the selected pool is neither needed nor changed.
      dsf_decoded_pool& src = pools_.pools16[pool];
      if (point >= src.count) {
        std::printf("DSF ERROR: Point out of range.  Desired = %u.  Points in pool = %u.\n", point, src.count);
        return dsf_ErrPointOutOfRange;
      }
      if (patches_) cb_->AddPatchVertex(src.point(point), ref_);
    }
    if (patches_) cb_->EndPrimitive(ref_);
    return 0;
  }

  int primitive_range(int kind)
  {
    if (!has(4)) return kOverrun;
    const std::uint16_t first = u16();
    const std::uint16_t last = u16();
    if (const int r = check16_range(first, last)) return r;
    if (!patches_) return 0;
    cb_->BeginPrimitive(kind, ref_);
    for (std::uint32_t i = first; i < last; ++i) cb_->AddPatchVertex(cur16_->point(i), ref_);
    cb_->EndPrimitive(ref_);
    return 0;
  }

  const unsigned char* p_;
  const unsigned char* end_;
  dsf_decoded_pools& pools_;
  const dsf_definition_counts& defs_;
  DSFCallbacks_t* cb_;
  void* ref_;
  // These gate callbacks and definition checks, while pool and point checks run regardless.
  const bool patches_, segments_, polygons_, objects_;

  std::uint32_t definition_ = 0xFFFFFFFFu;
  std::uint32_t subtype_ = 0xFFFFFFFFu;
  std::uint32_t junction_offset_ = 0xFFFFFFFFu;
  dsf_decoded_pool* cur16_ = nullptr;
  int planes16_ = -1;
  dsf_decoded_pool* cur32_ = nullptr;
  int planes32_ = -1;
  std::uint8_t patch_flags_ = 0xFF;
  double near_ = -1.0;
  double far_ = -1.0;
  bool patch_open_ = false;
};

}  // namespace

int DSF_run_commands(const XSpan& commands, dsf_decoded_pools& pools, const dsf_definition_counts& defs,
                     DSFCallbacks_t* cb, int flags, void* ref)
{
  // A new runner per call means no selection carries over from one pass to the next.
  return command_runner(commands, pools, defs, cb, flags, ref).run();
}
