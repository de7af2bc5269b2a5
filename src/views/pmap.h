#pragma once
// The map record of the map and instructor window.

class pmap_class {
 public:
  float map_scale = 1.0f;  // the map's zoom; the planet window shows it at 1
};

extern pmap_class pmap;
