/*
 * Reads a binary tile from memory and hands its contents to the caller's callbacks. The header,
 * atoms, string tables, scalings, pools and rasters are checked, and the pools decoded, before the
 * first callback is made. The caller's passes then run in order: the flags of a pass choose what
 * it delivers, the command stream follows, and NextPass ends it. Errors in property pairing or in
 * commands surface during a pass, after some callbacks may have run. Two file functions load a
 * tile whole, one to read it and one to test its digest alone.
 */
#include "dsf/dsf_lib.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "dsf/dsf_command_stream.h"
#include "dsf/dsf_digest.h"
#include "dsf/dsf_format.h"
#include "dsf/planar_table.h"
#include "utl/le_bytes.h"

// An initializer shorter than dsf_ErrCount still compiles and leaves null pointers at the end, so
// a new error code needs its string here.
const char* const dsfErrorMessages[dsf_ErrCount] = {
    "dsf_ErrOK",
    "dsf_ErrCouldNotOpenFile",
    "dsf_ErrOutOfMemory",
    "dsf_ErrCouldNotReadFile",
    "dsf_ErrNoAtoms",
    "dsf_ErrBadCookie",
    "dsf_ErrBadVersion",
    "dsf_ErrMissingAtom",
    "dsf_ErrBadProperties",
    "dsf_ErrMisformattedCommandAtom",
    "dsf_ErrMisformattedScalingAtom",
    "dsf_ErrBadCommand",
    "dsf_ErrUserCancel",
    "dsf_ErrPoolOutOfRange",
    "dsf_ErrBadChecksum",
    "dsf_ErrMisformattedAtom",
    "dsf_ErrPointOutOfRange",
    "dsf_ErrDefinitionOutOfRange",
};

namespace {

// Pools are refused beyond this many decoded values in all (8 bytes each),
// so a few bytes of run-length data cannot ask for unbounded memory.
constexpr std::size_t kMaxPoolValues = std::size_t{64} << 20;
// Zero doubles after each decoded pool, as many as a plane count can name:
// a receiver that reads the planes of its patch from a cross-pool vertex of
// a narrower pool still stays inside the allocation.
constexpr std::size_t kPoolPadding = 255;

const unsigned char* bytes(const char* p) { return reinterpret_cast<const unsigned char*>(p); }

// The atoms the reader uses, found once.
struct tile_atoms {
  // These are ranges of the caller's buffer, not copies, so they last only as long as it does.
  XAtomContainer top, head, defn, geod, dems;
  XAtomStringTable prop, tert, objt, poly, netw, demn;
  XAtom cmds;
  // Raster definitions and raster layers are optional; these flags keep the passes from walking
  // atoms that were not found.
  bool has_demn = false;
  bool has_dems = false;
  // Paired by position: the nth pool uses the nth scaling of its width, and the nth DEMI describes
  // the nth DEMD.
  std::vector<XAtom> pool16, scal16, pool32, scal32, demi, demd;
};

bool find(const XAtomContainer& c, std::uint32_t id, XAtom& out) { return c.GetNthAtomOfID(id, 0, out); }

XAtomContainer contents(const XAtom& a)
{
  XAtomContainer c;
  a.GetContents(c);
  return c;
}

// Every atom of id in c, in walk order.
std::vector<XAtom> all_of(const XAtomContainer& c, std::uint32_t id)
{
  std::vector<XAtom> out;
  XAtom a;
  if (!c.GetFirst(a)) return out;
  // GetNext reads the current atom from a and writes the following one back into it.
  do {
    if (a.GetID() == id) out.push_back(a);
  } while (a.GetNext(c, a));
  return out;
}

int find_required_atoms(tile_atoms& t)
{
  struct required {
    // A pointer, because the table is built while t.head and t.defn are still empty; the loop
    // fills them before the rows that search them.
    const XAtomContainer* inside;
    std::uint32_t id;
    XAtom* out;
    const char* message;
  };
  XAtom head, defn, geod;
  // Containers are opened as soon as they are found, so later rows can
  // look inside them.
  const required rows[] = {
      {&t.top, dsf_HEAD, &head, "DSF ERROR: We are missing the metadata atom."},
      {&t.top, dsf_DEFN, &defn, "DSF ERROR: We are missing the definitions atom."},
      {&t.top, dsf_GEOD, &geod, "DSF ERROR: We are missing the geodata atom."},
      {&t.top, dsf_CMDS, &t.cmds, "DSF ERROR: We are missing the commands atom."},
      {&t.head, dsf_PROP, &t.prop, "DSF ERROR: We are missing the properties atom."},
      {&t.defn, dsf_TERT, &t.tert, "DSF ERROR: We are missing the terrain types atom."},
      {&t.defn, dsf_OBJT, &t.objt, "DSF ERROR: We are missing the object defs atom."},
      {&t.defn, dsf_POLY, &t.poly, "DSF ERROR: We are missing the polygon defs atom."},
      {&t.defn, dsf_NETW, &t.netw, "DSF ERROR: We are missing the networks atom."},
  };
  for (const required& r : rows) {
    if (!find(*r.inside, r.id, *r.out)) {
      std::puts(r.message);
      return dsf_ErrMissingAtom;
    }
    // The output address tells which row was just found, and so which container to open.
    if (r.out == &head) t.head = contents(head);
    if (r.out == &defn) t.defn = contents(defn);
    if (r.out == &geod) t.geod = contents(geod);
  }
  t.has_demn = find(t.defn, dsf_DEMN, t.demn);
  XAtom dems;
  t.has_dems = find(t.top, dsf_DEMS, dems);
  if (t.has_dems) t.dems = contents(dems);

  const std::pair<const XAtomStringTable*, const char*> tables[] = {
      {&t.prop, "properties"}, {&t.tert, "terrain types"}, {&t.objt, "object defs"},
      {&t.poly, "polygon defs"}, {&t.netw, "networks"},     {&t.demn, "raster defs"}};
  for (const auto& [table, name] : tables) {
    // An unterminated last string would let the string walks run past the atom. The test of begin
    // lets a missing raster table through.
    if (table->begin && !table->IsTerminated()) {
      std::printf("DSF ERROR: The %s atom does not end its last string.\n", name);
      return dsf_ErrMisformattedAtom;
    }
  }
  return dsf_ErrOK;
}

int read_scalings(const std::vector<XAtom>& atoms, std::vector<std::vector<double>>& scales,
                  std::vector<std::vector<double>>& offsets, const char* message)
{
  for (const XAtom& a : atoms) {
    // A plane takes 8 bytes, a float scale and then a float offset, so a 24-byte atom describes 3
    // planes. The loop below relies on whole pairs.
    if (a.GetContentLength() % 8 != 0) {
      std::puts(message);
      return dsf_ErrMisformattedScalingAtom;
    }
    // An empty atom still gets its row, which keeps the scaling numbers in step with the pool
    // numbers.
    std::vector<double>& s = scales.emplace_back();
    std::vector<double>& o = offsets.emplace_back();
    for (const char* p = a.begin + kXAtomHeaderSize; p < a.end; p += 8) {
      s.push_back(std::bit_cast<float>(UTL_get_le32(bytes(p))));
      o.push_back(std::bit_cast<float>(UTL_get_le32(bytes(p + 4))));
    }
  }
  return dsf_ErrOK;
}

// Decodes each pool into interleaved doubles, one point after another. The budget is passed by
// reference so that the 16-bit and 32-bit calls draw on one total.
int decode_pools(const std::vector<XAtom>& atoms, const std::vector<std::vector<double>>& scales,
                 const std::vector<std::vector<double>>& offsets, bool wide, std::size_t& budget,
                 std::vector<dsf_decoded_pool>& out)
{
  const char* kind = wide ? "32-bit" : "16-bit";
  for (std::size_t n = 0; n < atoms.size(); ++n) {
    XAtomPlanerNumericTable table;
    // Gives the planar table the byte range of the plain atom, so its accessors read the same
    // bytes.
    static_cast<XAtom&>(table) = atoms[n];
    const int planes = table.GetPlaneCount();
    const int entries = table.GetArraySize();
    // Tested before the cast to size_t below, which would turn a negative count into a huge one.
    if (entries < 0) {
      std::printf("DSF ERROR: The %s pool %d has a negative size.\n", kind, static_cast<int>(n));
      return dsf_ErrMisformattedAtom;
    }
    // Scalings may cover more planes than the pool has; the extra ones are ignored. Fewer would
    // let the checks and the decoder index past the vectors.
    if (n >= scales.size() || scales[n].size() < static_cast<std::size_t>(planes)) {
      std::printf("DSF ERROR: The %s pool %d lacks a scaling for each of its %d planes.\n", kind,
                  static_cast<int>(n), planes);
      return dsf_ErrMisformattedScalingAtom;
    }
    // A scale or offset that is not a finite number makes every point of
    // the pool one, and no position can be made of that.
    for (int p = 0; p < planes; ++p) {
      if (!std::isfinite(scales[n][p]) || !std::isfinite(offsets[n][p])) {
        std::printf("DSF ERROR: The scaling of plane %d of the %s pool %d is not a finite number.\n", p, kind,
                    static_cast<int>(n));
        return dsf_ErrMisformattedScalingAtom;
      }
    }
    // Each stored byte stands for at most one run of 127 values, so a table
    // that claims more is refused before anything is allocated for it.
    const std::size_t values = static_cast<std::size_t>(entries) * planes;
    // For example, 1000 points of 3 planes are 3000 values and need at least 24 content bytes,
    // since 23 * 127 is 2921.
    if (values > budget || values > static_cast<std::size_t>(table.GetContentLength()) * kXRunMaxCount) {
      std::printf("DSF ERROR: The %s pool %d is too large.\n", kind, static_cast<int>(n));
      return dsf_ErrMisformattedAtom;
    }
    budget -= values;
    dsf_decoded_pool& pool = out.emplace_back();
    pool.planes = planes;
    // A pool without planes reports no points whatever its entry count says, so no index into it
    // can be in range.
    pool.count = planes > 0 ? static_cast<std::uint32_t>(entries) : 0;
    pool.points.assign(values + kPoolPadding, 0.0);
    const int done = wide ? table.DecompressIntToDoubleInterleaved(planes, entries, pool.points.data(),
                                                                   scales[n].data(), dsf_Scale32, offsets[n].data())
                          : table.DecompressShortToDoubleInterleaved(planes, entries, pool.points.data(),
                                                                     scales[n].data(), dsf_Scale16, offsets[n].data());
    // The unfinished pool is already in the output, but DSFReadMem returns on this error before
    // any commands could use it.
    if (done < 0) {
      std::printf("DSF ERROR: The %s pool %d overruns its atom.\n", kind, static_cast<int>(n));
      return dsf_ErrMisformattedAtom;
    }
  }
  return dsf_ErrOK;
}

// Raster layers are checked before any is delivered: the header must be
// whole and the samples must cover it, since receivers get no length.
int check_rasters(const tile_atoms& t)
{
  // Layers are pairs; a DEMI or DEMD without its partner is ignored, here and at delivery.
  const std::size_t layers = std::min(t.demi.size(), t.demd.size());
  for (std::size_t n = 0; n < layers; ++n) {
    // Width and height are read at bytes 4 and 8 just below, and raster_header later reads all 20
    // bytes without a length test of its own.
    if (t.demi[n].GetContentLength() < dsf_RasterInfoSize) {
      std::printf("DSF ERROR: The raster information of layer %d is short.\n", static_cast<int>(n));
      return dsf_ErrMisformattedAtom;
    }
    const char* info = t.demi[n].begin + kXAtomHeaderSize;
    const std::uint64_t w = UTL_get_le32(bytes(info + 4));
    const std::uint64_t h = UTL_get_le32(bytes(info + 8));
    if (w * h * dsf_RasterSampleBytes > static_cast<std::uint64_t>(t.demd[n].GetContentLength())) {
      std::printf("DSF ERROR: The raster data of layer %d is smaller than its %llu x %llu samples.\n",
                  static_cast<int>(n), static_cast<unsigned long long>(w), static_cast<unsigned long long>(h));
      return dsf_ErrMisformattedAtom;
    }
  }
  return dsf_ErrOK;
}

// Unpacks the little-endian record field by field, so neither alignment nor struct padding
// matters. It must run after check_rasters has accepted the layer.
DSFRasterHeader_t raster_header(const XAtom& demi)
{
  const unsigned char* p = bytes(demi.begin + kXAtomHeaderSize);
  DSFRasterHeader_t h;
  h.version = p[0];
  h.bytes_per_pixel = p[1];
  h.flags = UTL_get_le16(p + 2);
  h.width = UTL_get_le32(p + 4);
  h.height = UTL_get_le32(p + 8);
  h.scale = std::bit_cast<float>(UTL_get_le32(p + 12));
  h.offset = std::bit_cast<float>(UTL_get_le32(p + 16));
  return h;
}

// The totals go to DSF_run_commands along with the pools. Walking the strings needs the
// termination check of find_required_atoms first.
std::uint32_t count_strings(const XAtomStringTable& t)
{
  std::uint32_t n = 0;
  for (const char* s = t.GetFirstString(); s; s = t.GetNextString(s)) ++n;
  return n;
}

void deliver_strings(const XAtomStringTable& t, void (*accept)(const char*, void*), void* ref)
{
  for (const char* s = t.GetFirstString(); s; s = t.GetNextString(s)) accept(s, ref);
}

int deliver_properties(const XAtomStringTable& prop, DSFCallbacks_t* cb, void* ref)
{
  // Strings alternate name and value. The pairs before an overhanging name are already delivered
  // when the error returns: "a", "1", "b" gives a = 1 and then fails.
  for (const char* name = prop.GetFirstString(); name;) {
    const char* value = prop.GetNextString(name);
    if (!value) {
      std::printf("DSF ERROR: We have an odd number of property strings.  The overhanging property is: %s\n", name);
      return dsf_ErrBadProperties;
    }
    cb->AcceptProperty(name, value, ref);
    name = prop.GetNextString(value);
  }
  return dsf_ErrOK;
}

// Pass lists end with 0. A caller that gives none gets one pass with everything.
constexpr int kDefaultPasses[] = {dsf_CmdAll, 0};

}  // namespace

// Returns a dsf_Err code. The buffer stays the caller's and must remain in place for the whole
// call, since the atoms are read from it during the passes.
int DSFReadMem(const char* start, const char* end, DSFCallbacks_t* callbacks, const int* passes, void* ref)
{
  // At least 28 bytes, 12 of header and 16 of digest, so the cookie and version reads and the
  // range computed below stay inside the buffer.
  if (!start || end - start < dsf_HeaderSize + dsf_TrailerSize) {
    std::puts("DSF ERROR: this file appears to not be atomic.");
    return dsf_ErrNoAtoms;
  }
  // Only the first pass can ask for the digest check, because it covers the whole file and comes
  // before any of it is parsed.
  if (passes && (passes[0] & dsf_CmdSign) && !DSF_digest_matches(start, end)) return dsf_ErrBadChecksum;

  tile_atoms t;
  t.top.begin = start + dsf_HeaderSize;
  t.top.end = end - dsf_TrailerSize;
  // A file of exactly 28 bytes passes the size test but has nothing between header and trailer.
  if (t.top.begin == t.top.end) {
    std::puts("DSF ERROR: this file appears to not to have any atoms.");
    return dsf_ErrNoAtoms;
  }
  // Compared by length and printed character by character, because the cookie in the file has no
  // terminator.
  if (std::memcmp(start, dsf_Cookie, dsf_CookieSize) != 0) {
    std::printf("DSF ERROR: We hit a bad cookie.  Expected: '%s', got: '%c%c%c%c%c%c%c%c'\n", dsf_Cookie, start[0],
                start[1], start[2], start[3], start[4], start[5], start[6], start[7]);
    return dsf_ErrBadCookie;
  }
  const int version = static_cast<int>(UTL_get_le32(bytes(start + dsf_CookieSize)));
  if (version != dsf_Version) {
    std::printf("DSF ERROR: We hit a bad version.  Expected: %d, got: %d\n", dsf_Version, version);
    return dsf_ErrBadVersion;
  }
  if (const int r = find_required_atoms(t)) return r;

  t.scal16 = all_of(t.geod, dsf_SCAL);
  t.scal32 = all_of(t.geod, dsf_SC32);
  t.pool16 = all_of(t.geod, dsf_POOL);
  t.pool32 = all_of(t.geod, dsf_PO32);
  std::vector<std::vector<double>> scales16, offsets16, scales32, offsets32;
  if (const int r = read_scalings(t.scal16, scales16, offsets16, "DSF ERROR: We overran our 16-bit scaling atom."))
    return r;
  if (const int r = read_scalings(t.scal32, scales32, offsets32, "DSF ERROR: We overran our 32-bit scaling atom."))
    return r;
  // Decoded once and kept for all the passes. The pools are freed on return, so a receiver must
  // not hold on to pointers into them.
  dsf_decoded_pools pools;
  std::size_t budget = kMaxPoolValues;
  if (const int r = decode_pools(t.pool16, scales16, offsets16, false, budget, pools.pools16)) return r;
  if (const int r = decode_pools(t.pool32, scales32, offsets32, true, budget, pools.pools32)) return r;

  if (t.has_dems) {
    t.demi = all_of(t.dems, dsf_DEMI);
    t.demd = all_of(t.dems, dsf_DEMD);
    if (const int r = check_rasters(t)) return r;
  }
  const dsf_definition_counts defs{count_strings(t.tert), count_strings(t.objt), count_strings(t.poly),
                                   count_strings(t.netw)};
  XSpan commands;
  t.cmds.GetContents(commands);

  if (!passes) passes = kDefaultPasses;
  // A list that begins with 0 checks and decodes the tile but makes no callbacks.
  for (int pass = 0; passes[pass] != 0; ++pass) {
    const int flags = passes[pass];
    if (flags & dsf_CmdProps)
      if (const int r = deliver_properties(t.prop, callbacks, ref)) return r;
    // Definitions go out before the commands of the same pass, which refer to them by index in
    // this order of delivery.
    if (flags & dsf_CmdDefs) {
      deliver_strings(t.tert, callbacks->AcceptTerrainDef, ref);
      deliver_strings(t.objt, callbacks->AcceptObjectDef, ref);
      deliver_strings(t.poly, callbacks->AcceptPolygonDef, ref);
      deliver_strings(t.netw, callbacks->AcceptNetworkDef, ref);
      if (t.has_demn) deliver_strings(t.demn, callbacks->AcceptRasterDef, ref);
    }
    if ((flags & dsf_CmdRasters) && t.has_dems) {
      const std::size_t layers = std::min(t.demi.size(), t.demd.size());
      for (std::size_t n = 0; n < layers; ++n) {
        DSFRasterHeader_t header = raster_header(t.demi[n]);
        // The header is a local that dies after the call, and the samples lie in the caller's
        // buffer. The cast only fits the callback's signature: a receiver that writes through the
        // pointer changes that buffer.
        callbacks->AddRasterData(&header, const_cast<char*>(t.demd[n].begin + kXAtomHeaderSize), ref);
      }
    }
    if (const int r = DSF_run_commands(commands, pools, defs, callbacks, flags, ref)) return r;
    // Called after the last pass too, so a false result there still makes the whole read return
    // dsf_ErrUserCancel.
    if (!callbacks->NextPass(pass, ref)) return dsf_ErrUserCancel;
  }
  return dsf_ErrOK;
}

namespace {

struct file_closer {
  void operator()(FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<FILE, file_closer>;

// The size of an open file, or -1.
long file_size(FILE* f)
{
  // Leaves the position at the start again, so the callers can read the file straight away.
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f);
  std::rewind(f);
  return size;
}

}  // namespace

// Returns 0 or 1 rather than a dsf_Err code; the exact reason for a failure is not passed on.
int DSFReadFile(const char* path, void* (*alloc)(unsigned size), void (*release)(void*), DSFCallbacks_t* callbacks,
                const int* passes, void* ref)
{
  file_ptr f(std::fopen(path, "rb"));
  if (!f) return 1;
  const long size = file_size(f.get());
  // alloc takes an unsigned size, so a longer file is refused before the cast could shorten it.
  if (size < 0 || static_cast<unsigned long>(size) > 0xFFFFFFFFul) return 1;
  char* buffer = static_cast<char*>(alloc(static_cast<unsigned>(size)));
  if (!buffer) return 1;
  const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(size), f.get());
  // Closed before parsing, so the file is not held open while the callbacks run.
  f.reset();
  int result = 1;
  // A short read skips the parse but still reaches release. Pointers into the buffer that
  // callbacks were given end with that release.
  if (got == static_cast<std::size_t>(size)) result = DSFReadMem(buffer, buffer + size, callbacks, passes, ref);
  release(buffer);
  return result == dsf_ErrOK ? 0 : 1;
}

// Returns dsf_Err codes, unlike DSFReadFile, and looks at nothing but the digest: a matching file
// may still fail to parse.
int DSFCheckSignature(const char* path)
{
  file_ptr f(std::fopen(path, "rb"));
  if (!f) return dsf_ErrCouldNotOpenFile;
  const long size = file_size(f.get());
  if (size < 0) return dsf_ErrCouldNotReadFile;
  std::vector<char> buffer;
  try {
    buffer.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return dsf_ErrOutOfMemory;
  }
  if (std::fread(buffer.data(), 1, buffer.size(), f.get()) != buffer.size()) return dsf_ErrCouldNotReadFile;
  // An empty file gets this far and fails as a bad checksum, having no trailer.
  return DSF_digest_matches(buffer.data(), buffer.data() + buffer.size()) ? dsf_ErrOK : dsf_ErrBadChecksum;
}
