#pragma once
// The kinds a tile's object and polygon definitions get from the
// extension of their file; the load state keeps one per definition and the
// placement callbacks dispatch on it.
enum dsf_def_kind {
  dsf_kind_none = 0,
  dsf_kind_object = 3,     // ".obj"
  dsf_kind_facade = 5,     // ".fac"
  dsf_kind_forest = 6,     // ".for"
  dsf_kind_beach = 7,      // ".bch"
  dsf_kind_string = 8,     // ".str"
  dsf_kind_line = 9,       // ".lin"
  dsf_kind_draped = 10,    // ".pol"
  dsf_kind_agpoint = 11,   // ".agp"
  dsf_kind_agblock = 12,   // ".agb"
  dsf_kind_agstring = 13,  // ".ags"
};
