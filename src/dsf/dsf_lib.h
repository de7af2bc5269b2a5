#pragma once
// The binary scenery tile: its callback table, pass flags, error codes and
// the entry points that read a tile held in memory or in a file.
//
// A tile is read in one or more passes; each pass delivers the parts that
// its flags ask for through the callbacks, in file order. Strings point into
// the caller's buffer; points point into pools that live only for the call,
// so a receiver copies the coordinates it keeps.
#include <cstddef>
#include <cstdint>

// The header of one raster layer, copied from its 20-byte information atom.
// The reader interprets only width and height (to bound the samples).
struct DSFRasterHeader_t {
  unsigned char version = 0;
  unsigned char bytes_per_pixel = 0;
  unsigned short flags = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  float scale = 0.0f;
  float offset = 0.0f;
};

// Raster samples are signed 16-bit values to their receivers: a layer's data
// must hold at least width x height of them.
inline constexpr std::size_t dsf_RasterSampleBytes = 2;

// Slots in file order; ref is the pointer given to DSFReadMem. The bool of
// the segment slots is true when the current 32-bit pool has more than 6
// planes. planes is the plane count of the current 16-bit pool.
struct DSFCallbacks_t {
  bool (*NextPass)(int pass, void* ref);
  void (*AcceptTerrainDef)(const char* name, void* ref);
  void (*AcceptObjectDef)(const char* name, void* ref);
  void (*AcceptPolygonDef)(const char* name, void* ref);
  void (*AcceptNetworkDef)(const char* name, void* ref);
  void (*AcceptRasterDef)(const char* name, void* ref);
  void (*AcceptProperty)(const char* name, const char* value, void* ref);
  void (*BeginPatch)(unsigned int definition, double near_lod, double far_lod, unsigned char flags, int planes,
                     void* ref);
  void (*BeginPrimitive)(int kind, void* ref);
  void (*AddPatchVertex)(double* point, void* ref);
  void (*EndPrimitive)(void* ref);
  void (*EndPatch)(void* ref);
  void (*AddObject)(unsigned int definition, double* point, int planes, void* ref);
  void (*BeginSegment)(unsigned int definition, unsigned int subtype, double* point, bool curved, void* ref);
  void (*AddSegmentShapePoint)(double* point, bool curved, void* ref);
  void (*EndSegment)(double* point, bool curved, void* ref);
  void (*BeginPolygon)(unsigned int definition, unsigned short parameter, int planes, void* ref);
  void (*BeginPolygonWinding)(void* ref);
  void (*AddPolygonPoint)(double* point, void* ref);
  void (*EndPolygonWinding)(void* ref);
  void (*EndPolygon)(void* ref);
  void (*AddRasterData)(DSFRasterHeader_t* header, void* data, void* ref);
};

// Pass flags: each element of a pass list (ended by 0) is one pass.
enum {
  dsf_CmdProps = 0x01,
  dsf_CmdDefs = 0x02,
  dsf_CmdPatches = 0x04,
  dsf_CmdSegments = 0x08,
  dsf_CmdPolys = 0x10,
  dsf_CmdObjects = 0x20,
  dsf_CmdSign = 0x40,  // first element only: check the digest first
  dsf_CmdRasters = 0x80,
  dsf_CmdAll = 0xFF
};

// Primitive kinds given to BeginPrimitive.
enum { dsf_Tri = 0, dsf_TriStrip = 1, dsf_TriFan = 2 };

// Results of the readers. Codes past dsf_ErrBadChecksum refuse data that
// would make the reader or a receiver step outside the file or its pools.
enum {
  dsf_ErrOK = 0,
  dsf_ErrCouldNotOpenFile = 1,
  dsf_ErrOutOfMemory = 2,
  dsf_ErrCouldNotReadFile = 3,
  dsf_ErrNoAtoms = 4,
  dsf_ErrBadCookie = 5,
  dsf_ErrBadVersion = 6,
  dsf_ErrMissingAtom = 7,
  dsf_ErrBadProperties = 8,
  dsf_ErrMisformattedCommandAtom = 9,
  dsf_ErrMisformattedScalingAtom = 10,
  dsf_ErrBadCommand = 11,
  dsf_ErrUserCancel = 12,
  dsf_ErrPoolOutOfRange = 13,
  dsf_ErrBadChecksum = 14,
  dsf_ErrMisformattedAtom = 15,        // atom, string table, pool or raster that does not fit its bytes
  dsf_ErrPointOutOfRange = 16,         // point index beyond its pool, or no pool selected
  dsf_ErrDefinitionOutOfRange = 17,    // definition index beyond its table
  dsf_ErrCount
};

// Each code's name, indexed by the code.
extern const char* const dsfErrorMessages[dsf_ErrCount];

// The largest tile the readers accept once unpacked from an archive; a 7z
// entry that would unpack to more is refused rather than allocated.
inline constexpr std::size_t dsf_MaxUnpackedSize = 512u * 1024u * 1024u;

// Reads the tile held in [start, end). passes is a 0-ended list of pass
// flags, or null for one pass that delivers everything without a digest
// check. Returns a dsf_Err code; diagnostics go to the standard output as
// lines beginning "DSF ERROR: ".
int DSFReadMem(const char* start, const char* end, DSFCallbacks_t* callbacks, const int* passes, void* ref);

// Reads a whole file into a buffer from alloc and runs DSFReadMem on it.
// 0 on success, 1 on any failure.
int DSFReadFile(const char* path, void* (*alloc)(unsigned size), void (*release)(void*), DSFCallbacks_t* callbacks,
                const int* passes, void* ref);

// 0 when the file's last 16 bytes are the MD5 digest of the bytes before
// them; 1, 2, 3 when it cannot be opened, had or read; 14 when they differ
// (also for a file too short to hold a digest).
int DSFCheckSignature(const char* path);
