#pragma once
// What the version-700 and version-2 object readers share: the number
// reads of their vertex records, the texture line, the vertices they append
// to the point pool, and the check that a vertex count fits the file.
#include <cstdint>
#include <string>

class OBJ_command_builder;
struct obj_mod_struct;
class xmap_class;

// Colours of these versions run from 0 to 10.
inline constexpr float old_obj_colour_scale = 0.1f;
// The surface code of hard quads: the object entry of the surface table.
inline constexpr int32_t old_obj_hard_surface = 12;

struct old_obj_reader {
  OBJ_command_builder& b;
  obj_mod_struct& obj;
  xmap_class& x;

  // A number of a vertex record: blanks, tabs and line ends before it are
  // passed over, so a vertex may be spread over lines.
  float vertex_number();
  // A number on the keyword line (with an exponent); 0 when the line ends.
  float attribute_number();
  // A number on the keyword line (without an exponent); 0 when the line ends.
  float line_number();
  // Up to the end of the current line, staying on it.
  void skip_line_rest();
  // The rest of the line and any empty lines after it.
  void eol();

  // Reads the texture word, sets the texture with ".png" added, and starts
  // with no hard surface.
  void read_texture_line();

  // Appends a triangle vertex (its normal is the builder's to write) or a
  // line vertex; returns its index in the pool.
  int32_t add_st(float px, float py, float pz, float s, float t);
  int32_t add_rgb(float px, float py, float pz, float r, float g, float bl);

  // The quad P0..P3 as the triangles (P0, P1, P2) and (P0, P2, P3).
  void quad(const int32_t p[4]);

  // Whether the rest of the file can hold `numbers` more numbers (each at
  // least a character and a separator), so that a count cannot make the
  // reader build far more than the file gives. When not, writes "ERROR:
  // object <path> <what>, more than the rest of the file holds." and the line.
  bool fits(int64_t numbers, const std::string& what);
};
