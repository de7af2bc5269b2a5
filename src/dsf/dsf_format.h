#pragma once
// The byte layout of a binary scenery tile, shared by its reader and its
// writer so the two cannot disagree.
#include <cstdint>

#include "dsf/xchunky_atoms.h"

inline constexpr char dsf_Cookie[] = "ZRVEXDSF";  // 8 bytes in the file, no terminator
inline constexpr int dsf_CookieSize = 8;
inline constexpr int dsf_Version = 1;
inline constexpr int dsf_HeaderSize = 12;   // cookie + version
inline constexpr int dsf_TrailerSize = 16;  // MD5 digest
inline constexpr int dsf_RasterInfoSize = 20;
// A network chain reads plane 3 to tell junctions from shape points; more
// than 6 planes mark a curved network.
inline constexpr int dsf_JunctionPlane = 3;
inline constexpr int dsf_CurvedNetworkPlanes = 6;
// k of the pool scaling: stored values span [0, 65535] or [0, 4294967295].
inline constexpr double dsf_Scale16 = 1.0 / 65535.0;
inline constexpr double dsf_Scale32 = 1.0 / 4294967295.0;

inline constexpr std::uint32_t dsf_HEAD = XAtomID("HEAD");
inline constexpr std::uint32_t dsf_PROP = XAtomID("PROP");
inline constexpr std::uint32_t dsf_DEFN = XAtomID("DEFN");
inline constexpr std::uint32_t dsf_TERT = XAtomID("TERT");
inline constexpr std::uint32_t dsf_OBJT = XAtomID("OBJT");
inline constexpr std::uint32_t dsf_POLY = XAtomID("POLY");
inline constexpr std::uint32_t dsf_NETW = XAtomID("NETW");
inline constexpr std::uint32_t dsf_DEMN = XAtomID("DEMN");
inline constexpr std::uint32_t dsf_GEOD = XAtomID("GEOD");
inline constexpr std::uint32_t dsf_POOL = XAtomID("POOL");
inline constexpr std::uint32_t dsf_SCAL = XAtomID("SCAL");
inline constexpr std::uint32_t dsf_PO32 = XAtomID("PO32");
inline constexpr std::uint32_t dsf_SC32 = XAtomID("SC32");
inline constexpr std::uint32_t dsf_DEMS = XAtomID("DEMS");
inline constexpr std::uint32_t dsf_DEMI = XAtomID("DEMI");
inline constexpr std::uint32_t dsf_DEMD = XAtomID("DEMD");
inline constexpr std::uint32_t dsf_CMDS = XAtomID("CMDS");

// Opcodes of the command stream.
enum dsf_opcode : std::uint8_t {
  dsf_Reserved = 0,
  dsf_PoolSelect = 1,
  dsf_JunctionOffsetSelect = 2,
  dsf_SetDefinition8 = 3,
  dsf_SetDefinition16 = 4,
  dsf_SetDefinition32 = 5,
  dsf_SetRoadSubtype8 = 6,
  dsf_Object = 7,
  dsf_ObjectRange = 8,
  dsf_NetworkChain = 9,
  dsf_NetworkChainRange = 10,
  dsf_NetworkChain32 = 11,
  dsf_Polygon = 12,
  dsf_PolygonRange = 13,
  dsf_NestedPolygon = 14,
  dsf_NestedPolygonRange = 15,
  dsf_TerrainPatch = 16,
  dsf_TerrainPatchFlags = 17,
  dsf_TerrainPatchFlagsLOD = 18,
  dsf_Triangle = 23,
  dsf_TriangleCrossPool = 24,
  dsf_TriangleRange = 25,
  dsf_TriangleStrip = 26,
  dsf_TriangleStripCrossPool = 27,
  dsf_TriangleStripRange = 28,
  dsf_TriangleFan = 29,
  dsf_TriangleFanCrossPool = 30,
  dsf_TriangleFanRange = 31,
  dsf_Comment8 = 32,
  dsf_Comment16 = 33,
  dsf_Comment32 = 34
};

// The longest list one command can carry (its count is one byte).
inline constexpr int dsf_MaxListCount = 255;
