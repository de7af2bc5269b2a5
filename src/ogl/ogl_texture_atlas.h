#pragma once
// Decides where many rectangular images go inside a few textures of at most
// 1,024 x 1,024 texels, with a one-texel gutter between neighbours. It keeps
// only the layout: the caller makes the textures at the reported sizes and
// copies the images in. One thread at a time; no OpenGL outside
// debug_draw_tex.
#include <cstdint>
#include <unordered_map>
#include <vector>

class OGL_texture_atlas {
 public:
  struct reservation_t {
    int32_t width;
    int32_t height;
    int32_t slot;
    int32_t owner;  // only orders the packing
  };
  struct tex_info_t {
    int32_t width;  // powers of two
    int32_t height;
  };
  struct tex_placement_t {
    int32_t left;  // texels; right and top exclusive
    int32_t bottom;
    int32_t right;
    int32_t top;
    int32_t texture;
  };

  void reserve_slot(int width, int height, int slot, int owner);
  // The alias slot stands for the real one from now on (one level only).
  void make_alias(int alias_slot, int real_slot);
  // Packs every reservation, appending textures, and empties the
  // reservations. Texture indices restart at 0, so clear before a new layout.
  void calculate_locations();
  void clear();

  int real_ref(int slot) const;

  // Each answers for the slot real_ref gives, or -1 (0 for exists) when
  // it has no placement.
  int get_nth_slot_exists(int slot) const;
  int get_nth_slot_x_offset(int slot) const;
  int get_nth_slot_y_offset(int slot) const;
  int get_nth_slot_width(int slot) const;
  int get_nth_slot_height(int slot) const;
  int get_nth_slot_texture(int slot) const;

  // A coordinate 0..1 across the image as a coordinate of its atlas
  // texture, clamped to the image; -1.0 when the slot has no placement.
  float rescale_s(int slot, float s) const;
  float rescale_t(int slot, float t) const;

  int get_texture_count() const { return static_cast<int>(textures.size()); }
  // An index out of range throws std::out_of_range.
  int get_nth_texture_width(int index) const { return textures.at(index).width; }
  int get_nth_texture_height(int index) const { return textures.at(index).height; }

  float get_packing_efficiency() const { return packing_efficiency; }
  float get_trivial_efficiency() const { return trivial_efficiency; }

  // Draws texture index's layout in immediate mode: blue shows the gutters
  // and the free space.
  void debug_draw_tex(int index) const;

 private:
  const tex_placement_t* placement(int slot) const;

  std::vector<reservation_t> reservations;
  std::vector<tex_info_t> textures;
  std::unordered_map<int, tex_placement_t> placements;
  std::unordered_map<int, int> aliases;
  float packing_efficiency = 0.0f;
  float trivial_efficiency = 0.0f;
};
