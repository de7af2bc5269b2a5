#pragma once
// The binary tile reader's fuzz input, shared by the libFuzzer targets and
// the seed replay test: raw tile bytes, or a 7z archive holding one tile.
// The callbacks only count, but they read every coordinate they are handed,
// so a point outside its pool shows under the address sanitizer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "dsf/dsf_lib.h"
#include "files/archive_7z.h"

struct dsf_fuzz_tally {
  long calls = 0;
  int planes = 0;  // of the current patch, object or polygon
  double sum = 0.0;

  void touch(const double* p, int n)
  {
    ++calls;
    for (int i = 0; i < n; ++i) sum += p[i];
  }
};

inline dsf_fuzz_tally& dsf_fuzz_of(void* ref) { return *static_cast<dsf_fuzz_tally*>(ref); }

inline DSFCallbacks_t dsf_fuzz_callbacks()
{
  DSFCallbacks_t cb{};
  cb.NextPass = [](int, void* r) { return ++dsf_fuzz_of(r).calls > 0; };
  cb.AcceptTerrainDef = [](const char* s, void* r) { dsf_fuzz_of(r).calls += s[0] != 0; };
  cb.AcceptObjectDef = cb.AcceptTerrainDef;
  cb.AcceptPolygonDef = cb.AcceptTerrainDef;
  cb.AcceptNetworkDef = cb.AcceptTerrainDef;
  cb.AcceptRasterDef = cb.AcceptTerrainDef;
  cb.AcceptProperty = [](const char* n, const char* v, void* r) { dsf_fuzz_of(r).calls += n[0] + v[0] != 0; };
  cb.BeginPatch = [](unsigned, double, double, unsigned char, int planes, void* r) {
    dsf_fuzz_of(r).planes = planes;
  };
  cb.BeginPrimitive = [](int, void* r) { ++dsf_fuzz_of(r).calls; };
  cb.AddPatchVertex = [](double* p, void* r) { dsf_fuzz_of(r).touch(p, dsf_fuzz_of(r).planes); };
  cb.EndPrimitive = [](void* r) { ++dsf_fuzz_of(r).calls; };
  cb.EndPatch = cb.EndPrimitive;
  cb.AddObject = [](unsigned, double* p, int planes, void* r) { dsf_fuzz_of(r).touch(p, planes); };
  cb.BeginSegment = [](unsigned, unsigned, double* p, bool curved, void* r) {
    dsf_fuzz_of(r).touch(p, curved ? 7 : 4);
  };
  cb.AddSegmentShapePoint = [](double* p, bool curved, void* r) { dsf_fuzz_of(r).touch(p, curved ? 7 : 4); };
  cb.EndSegment = cb.AddSegmentShapePoint;
  cb.BeginPolygon = [](unsigned, unsigned short, int planes, void* r) { dsf_fuzz_of(r).planes = planes; };
  cb.BeginPolygonWinding = cb.EndPrimitive;
  cb.AddPolygonPoint = cb.AddPatchVertex;
  cb.EndPolygonWinding = cb.EndPrimitive;
  cb.EndPolygon = cb.EndPrimitive;
  cb.AddRasterData = [](DSFRasterHeader_t* h, void* data, void* r) {
    // The samples must cover the header's size: read the last one.
    const std::size_t n = std::size_t{h->width} * h->height;
    if (n > 0) dsf_fuzz_of(r).sum += static_cast<const unsigned char*>(data)[n * dsf_RasterSampleBytes - 1];
  };
  return cb;
}

// The tile loader's two passes, and the one-pass default with the digest
// check in front.
inline int dsf_fuzz_read_raw(const std::uint8_t* data, std::size_t size)
{
  static const int loader_passes[] = {dsf_CmdProps | dsf_CmdDefs | dsf_CmdRasters | dsf_CmdPatches | dsf_CmdSegments,
                                      dsf_CmdPatches | dsf_CmdSegments | dsf_CmdPolys | dsf_CmdObjects, 0};
  static const int signed_pass[] = {dsf_CmdAll, 0};
  DSFCallbacks_t cb = dsf_fuzz_callbacks();
  dsf_fuzz_tally tally;
  const char* begin = reinterpret_cast<const char*>(data);
  const int result = DSFReadMem(begin, begin + size, &cb, loader_passes, &tally);
  DSFReadMem(begin, begin + size, &cb, signed_pass, &tally);
  return result;
}

// Unpacks the archive the way the tile loader does (through a file, with the
// size cap) and reads the tile inside. -1 when it does not unpack.
inline int dsf_fuzz_read_7z(const std::uint8_t* data, std::size_t size)
{
  char path[] = "/tmp/dsf_fuzz_7z_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return -1;
  const bool written = write(fd, data, size) == static_cast<ssize_t>(size);
  close(fd);
  char* begin = nullptr;
  char* end = nullptr;
  const int unpacked = written ? p7z_to_mem(path, &begin, &end, dsf_MaxUnpackedSize) : -1;
  std::remove(path);
  if (unpacked != 0) return -1;
  const int result = dsf_fuzz_read_raw(reinterpret_cast<const std::uint8_t*>(begin), end - begin);
  std::free(begin);
  return result;
}
