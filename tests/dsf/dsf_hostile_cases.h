/*
 * Builds damaged tile files for checking that a reader refuses each of them with the expected
 * code. A case changes either the tile description, before it is turned into bytes, or the
 * finished bytes, at offsets that exist only once the file is written. hostile_bytes starts from a
 * fresh small_tile on each call, applies the edits in that order and returns the file, so cases do
 * not affect one another. The command cases replace the whole command list with the few steps that
 * lead to the faulty one.
 */
#pragma once
// Good tiles with one field damaged, each with the code the reader must
// refuse it with. Shared by the reader's tests and the fuzz seed replay.
#include <functional>
#include <vector>

#include "dsf/dsf_lib.h"
#include "dsf_tile_fixture.h"

// Each case damages one field of a good tile; the reader must refuse it
// with a code and a "DSF ERROR: " line, and (under the sanitizer) without
// reading outside the file or its pools.
struct hostile_case {
  const char* name;
  std::function<void(dsf_tile_desc&)> edit_tile;
  // Runs on the written file, for damage to the layout itself, such as a wrong atom length. A case
  // leaves the edit it does not need null.
  std::function<void(std::vector<char>&)> edit_bytes;
  int code;
};

// The good tile's own commands are dropped first, so that no pool or definition they select can
// carry over into the case.
inline void replace_commands(dsf_tile_desc& t, const std::function<void(dsf_command_writer&)>& fn)
{
  t.commands.clear();
  fn(t.commands);
}

// An atom starts with its id and, 4 bytes on, its length, which counts the 8-byte header too; the
// body starts at + 8.
inline const hostile_case kHostile[] = {
    {"atom length past the file", nullptr,
     [](std::vector<char>& f) { put_u32(f, atom_offset(f, dsf_CMDS) + 4, 0x7FFFFFF0); }, dsf_ErrMissingAtom},
    {"atom length below its header", nullptr,
     [](std::vector<char>& f) { put_u32(f, atom_offset(f, dsf_DEFN) + 4, 3); }, dsf_ErrMissingAtom},
    {"properties without a final NUL", nullptr,
     [](std::vector<char>& f) {
       const std::size_t a = atom_offset(f, dsf_PROP);
       // The last byte of the atom, at start + length - 1, is the NUL that ends the final string;
       // without it a scan for the end would run on past the atom.
       f[a + get_u32(f, a + 4) - 1] = 'x';
     },
     dsf_ErrMisformattedAtom},
    {"networks without a final NUL", nullptr,
     [](std::vector<char>& f) {
       const std::size_t a = atom_offset(f, dsf_NETW);
       f[a + get_u32(f, a + 4) - 1] = 'x';
     },
     dsf_ErrMisformattedAtom},
    {"negative pool size", nullptr, [](std::vector<char>& f) { put_u32(f, atom_offset(f, dsf_POOL) + 8, 0xFFFFFFFF); },
     dsf_ErrMisformattedAtom},
    {"pool size beyond its data", nullptr,
     [](std::vector<char>& f) { put_u32(f, atom_offset(f, dsf_POOL) + 8, 40000); }, dsf_ErrMisformattedAtom},
    {"pool size asking for gigabytes", nullptr,
     [](std::vector<char>& f) { put_u32(f, atom_offset(f, dsf_POOL) + 8, 0x7FFFFFFF); }, dsf_ErrMisformattedAtom},
    {"run of count 0", nullptr, [](std::vector<char>& f) { f[atom_offset(f, dsf_POOL) + 14] = 0; },
     dsf_ErrMisformattedAtom},
    {"pool with more planes than scalings", nullptr,
     [](std::vector<char>& f) { f[atom_offset(f, dsf_POOL) + 12] = 9; }, dsf_ErrMisformattedScalingAtom},
    {"scale that is not a number", nullptr, [](std::vector<char>& f) { put_u32(f, atom_offset(f, dsf_SCAL) + 8, 0x7FC00000); },
     dsf_ErrMisformattedScalingAtom},
    {"infinite offset of a 32-bit pool", nullptr,
     [](std::vector<char>& f) { put_u32(f, atom_offset(f, dsf_SC32) + 12, 0xFF800000); }, dsf_ErrMisformattedScalingAtom},
    {"raster larger than its samples", nullptr,
     [](std::vector<char>& f) { put_u32(f, atom_offset(f, dsf_DEMI) + 8 + 4, 3); }, dsf_ErrMisformattedAtom},
    {"raster size that overflows 32 bits", nullptr,
     [](std::vector<char>& f) {
       // 0x80000000 * 2 is 2^32, which wraps to 0 in 32 bits, so a size check done in that width
       // would see an empty raster and let it pass.
       put_u32(f, atom_offset(f, dsf_DEMI) + 8 + 4, 0x80000000);
       put_u32(f, atom_offset(f, dsf_DEMI) + 8 + 8, 2);
     },
     dsf_ErrMisformattedAtom},
    {"triangle point beyond its pool",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         // Pool, definition and patch are set up first, because a patch without a definition is
         // refused with another code.
         c.pool(0);
         c.definition(0);
         c.patch();
         c.triangles(dsf_Tri, {0, 1, 4});
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"triangle range beyond its pool",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.definition(0);
         c.patch();
         c.triangle_range(dsf_TriStrip, 2, 9);
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"cross-pool point beyond its pool",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.definition(0);
         c.patch();
         // Each pair names a pool and a point in it. 60000 still fits in 16 bits, so only a
         // comparison with the pool's own size can catch it.
         c.triangles_cross_pool(dsf_Tri, {{0, 0}, {0, 1}, {0, 60000}});
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"object before any pool",
     [](dsf_tile_desc& t) { replace_commands(t, [](dsf_command_writer& c) { c.object(0); }); }, nullptr,
     dsf_ErrPointOutOfRange},
    {"object range beyond its pool",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.object_range(0, 5);
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"chain with the initial junction offset",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         // Points 0 and 1 are low; what takes them out of range is the junction offset, which no
         // command has set yet.
         c.chain({0, 1});
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"32-bit chain point beyond its pool",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.chain32({0, 3});
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"chain through a pool of three planes",
     [](dsf_tile_desc& t) {
       // Six values in three planes make two points, so points 0 and 1 both exist and the number
       // of planes alone is the reason for the refusal.
       t.pools32 = {exact_pool(3, {1, 2, 3, 4, 5, 6})};
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.chain32({0, 1});
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"polygon point beyond its pool",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.definition(0);
         c.polygon(0, {0, 1, 7});
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"nested polygon winding beyond its pool",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.definition(0);
         // The bad point, 300, ends the second winding, so checking only the first would miss it.
         c.nested_polygon(0, {{0, 1, 2}, {1, 2, 300}});
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"nested polygon range end beyond its pool",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.definition(0);
         c.nested_polygon_range(0, 0, {3, 4, 6});
       });
     },
     nullptr, dsf_ErrPointOutOfRange},
    {"terrain definition beyond its table",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.definition(2);
         c.patch();
       });
     },
     nullptr, dsf_ErrDefinitionOutOfRange},
    {"patch before any definition",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.patch();
       });
     },
     nullptr, dsf_ErrDefinitionOutOfRange},
    {"object definition beyond its table",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         // 70000 needs more than 16 bits; cut to 16 it would turn into 4464.
         c.definition(70000);
         c.object(0);
       });
     },
     nullptr, dsf_ErrDefinitionOutOfRange},
    {"network definition beyond its table",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         c.definition(1);
         c.chain32({0, 2});
       });
     },
     nullptr, dsf_ErrDefinitionOutOfRange},
    {"operand cut by the end of the commands",
     [](dsf_tile_desc& t) { replace_commands(t, [](dsf_command_writer& c) { c.raw({dsf_PoolSelect, 0}); }); }, nullptr,
     dsf_ErrMisformattedCommandAtom},
    {"nested polygon cut inside a winding",
     [](dsf_tile_desc& t) {
       replace_commands(t, [](dsf_command_writer& c) {
         c.pool(0);
         // Written byte by byte, since nested_polygon takes whole windings and could not stop
         // inside one.
         c.raw({dsf_NestedPolygon, 0, 0, 2, 1, 0, 0, 9, 0});
       });
     },
     nullptr, dsf_ErrMisformattedCommandAtom},
    {"comment of four gigabytes",
     [](dsf_tile_desc& t) {
       // The length reads 4294967295 in either byte order and nothing follows it. Added to a
       // 32-bit position it would wrap around to one byte earlier, so it has to be compared with
       // the bytes left.
       replace_commands(t, [](dsf_command_writer& c) { c.raw({dsf_Comment32, 0xFF, 0xFF, 0xFF, 0xFF}); });
     },
     nullptr, dsf_ErrMisformattedCommandAtom},
};

inline std::vector<char> hostile_bytes(const hostile_case& c)
{
  dsf_tile_desc t = small_tile();
  if (c.edit_tile) c.edit_tile(t);
  std::vector<char> f = DSF_write_mem(t);
  if (c.edit_bytes) c.edit_bytes(f);
  return f;
}
