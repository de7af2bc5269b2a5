/*
 * Turns a read of a tile into an ordered list of strings. read() builds the callback table and
 * passes the recorder as the reference pointer; the callbacks are lambdas without captures, so
 * they reach the recorder through of() and append their line with add(). BeginPatch and
 * BeginPolygon leave the plane count behind for the vertex callbacks, which get a bare pointer
 * without a length. Events pile up over several reads on one recorder.
 */
#pragma once
// A callback table that writes every call it gets as one line of text, so a
// test compares what the tile reader delivered with what it expects.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dsf/dsf_lib.h"

struct dsf_recorder {
  std::vector<std::string> events;
  int planes = 0;                // of the current patch, object or polygon
  int cancel_after_pass = -1;    // NextPass of this pass returns false

  static dsf_recorder& of(void* ref) { return *static_cast<dsf_recorder*>(ref); }

  void add(const char* fmt, auto... args)
  {
    // Text without arguments is stored as it stands, so a percent sign in it is not taken for a
    // conversion.
    if constexpr (sizeof...(args) == 0) {
      events.emplace_back(fmt);
      return;
    }
    char line[512];
    std::snprintf(line, sizeof line, fmt, args...);
    events.emplace_back(line);
  }
  static std::string coords(const double* p, int n)
  {
    std::string s;
    for (int i = 0; i < n; ++i) {
      char v[32];
      // Seventeen significant digits tell any two doubles apart, so equal text means equal
      // coordinates: 0.1 becomes 0.10000000000000001 and 10 stays 10.
      std::snprintf(v, sizeof v, i ? ",%.17g" : "%.17g", p[i]);
      s += v;
    }
    return s;
  }

  static DSFCallbacks_t table()
  {
    DSFCallbacks_t cb{};
    cb.NextPass = [](int pass, void* r) {
      of(r).add("pass %d", pass);
      // The default of -1 matches no pass counted from 0, so the read goes on.
      return pass != of(r).cancel_after_pass;
    };
    cb.AcceptTerrainDef = [](const char* s, void* r) { of(r).add("ter %s", s); };
    cb.AcceptObjectDef = [](const char* s, void* r) { of(r).add("obj %s", s); };
    cb.AcceptPolygonDef = [](const char* s, void* r) { of(r).add("pol %s", s); };
    cb.AcceptNetworkDef = [](const char* s, void* r) { of(r).add("net %s", s); };
    cb.AcceptRasterDef = [](const char* s, void* r) { of(r).add("dem %s", s); };
    cb.AcceptProperty = [](const char* n, const char* v, void* r) { of(r).add("prop %s=%s", n, v); };
    cb.BeginPatch = [](unsigned d, double nr, double fr, unsigned char f, int planes, void* r) {
      of(r).planes = planes;
      of(r).add("patch def=%u lod=%g,%g flags=%u planes=%d", d, nr, fr, unsigned{f}, planes);
    };
    cb.BeginPrimitive = [](int kind, void* r) { of(r).add("prim %d", kind); };
    cb.AddPatchVertex = [](double* p, void* r) { of(r).add("v %s", coords(p, of(r).planes).c_str()); };
    cb.EndPrimitive = [](void* r) { of(r).add("end prim"); };
    cb.EndPatch = [](void* r) { of(r).add("end patch"); };
    cb.AddObject = [](unsigned d, double* p, int planes, void* r) {
      of(r).add("object def=%u at %s", d, coords(p, planes).c_str());
    };
    cb.BeginSegment = [](unsigned d, unsigned sub, double* p, bool curved, void* r) {
      // A network point has four planes, the last being its junction identifier.
      of(r).add("seg begin def=%u sub=%u at %s%s", d, sub, coords(p, 4).c_str(), curved ? " curved" : "");
    };
    cb.AddSegmentShapePoint = [](double* p, bool, void* r) { of(r).add("seg shape %s", coords(p, 4).c_str()); };
    cb.EndSegment = [](double* p, bool, void* r) { of(r).add("seg end %s", coords(p, 4).c_str()); };
    cb.BeginPolygon = [](unsigned d, unsigned short param, int planes, void* r) {
      of(r).planes = planes;
      of(r).add("poly def=%u param=%u", d, unsigned{param});
    };
    cb.BeginPolygonWinding = [](void* r) { of(r).add("winding"); };
    cb.AddPolygonPoint = [](double* p, void* r) { of(r).add("pp %s", coords(p, of(r).planes).c_str()); };
    cb.EndPolygonWinding = [](void* r) { of(r).add("end winding"); };
    cb.EndPolygon = [](void* r) { of(r).add("end poly"); };
    cb.AddRasterData = [](DSFRasterHeader_t* h, void* data, void* r) {
      // Samples sit at any byte offset in the file.
      short first;
      // Takes two bytes whatever bytes_per_pixel says, so the layer must hold that many; 7, 0
      // reads as 7 on a little-endian machine.
      std::memcpy(&first, data, sizeof first);
      of(r).add("raster %ux%u bpp=%u first=%d", h->width, h->height, unsigned{h->bytes_per_pixel}, int{first});
    };
    return cb;
  }

  int read(const std::vector<char>& bytes, const int* passes = nullptr)
  {
    DSFCallbacks_t cb = table();
    return DSFReadMem(bytes.data(), bytes.data() + bytes.size(), &cb, passes, this);
  }

  // Events that start with prefix.
  std::vector<std::string> only(const std::string& prefix) const
  {
    std::vector<std::string> out;
    // A match from position 0 is a match at the start. The prefix "pol" also brings the "poly"
    // lines; "pol " with its space brings the definitions alone.
    for (const std::string& e : events)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
};
