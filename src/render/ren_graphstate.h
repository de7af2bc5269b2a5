#pragma once
// The graphics state of a scenery draw layer: what a layer's records need
// set up before they draw. Terrain, water, object and road builders make
// their own kinds; the scene walk only asks and sets up through this face.
class REN_graphstate {
 public:
  virtual ~REN_graphstate() = default;
  // 0 for water states; other kinds are the builders' own.
  virtual int get_type() const = 0;
  virtual int wants_pass(int pass) const = 0;
  virtual int can_be_lit() const = 0;
  // World drawing, an altitude-tinted chart of the tile at (col, row), or
  // an untextured chart.
  virtual void setup_world(int pass, int lit, int flat_only) = 0;
  virtual void setup_map_alt(int col, int row) = 0;
  virtual void setup_map_untex() = 0;
  // Undoes whichever set-up ran.
  virtual void setup_reset() = 0;
};
