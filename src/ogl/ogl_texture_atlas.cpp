/*
 * Packs reserved rectangles into shelves, rows of images side by side, and stacks the shelves in
 * as few textures as first fit finds. Reservations are collected first, then calculate_locations
 * sorts and places them all in one pass, leaving a rectangle per slot and a size per texture. The
 * queries afterwards resolve an alias, look up that rectangle and answer from it. Calling clear
 * forgets the layout, the aliases and any pending reservations.
 */
#include "ogl/ogl_texture_atlas.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int atlas_max_size = 1024;

// Smallest power of two at least x (1 for x <= 1).
int next_pow2(int x)
{
  int p = 1;
  while (p < x) p *= 2;
  return p;
}

// The gutter after an image: none for one that fills the whole side.
int gutter(int size) { return size < atlas_max_size ? 1 : 0; }

// One row of images: bottom and height are fixed when the shelf opens, and only used_width grows.
struct bin_info {
  int bottom;
  int height;
  int used_width;  // x of the next free texel, gutter included
};

struct tex_info {
  int index;
  std::vector<bin_info> shelves;
  int used_height = 0;
};

// Opens a shelf of height h at the top of the texture.
bin_info& open_shelf(tex_info& t, int h)
{
  t.shelves.push_back({t.used_height, h, 0});
  // Shelves of heights 64 and 32 get bottoms 0 and 65 and leave used_height at 98, gutters
  // included.
  t.used_height += h + gutter(h);
  return t.shelves.back();
}

// Tallest first, so that a shelf's first image sets a height that suits all later ones. Width and
// then owner break ties, which keeps equal-sized images of one owner together.
bool sort_by_height(const OGL_texture_atlas::reservation_t& a, const OGL_texture_atlas::reservation_t& b)
{
  if (a.height != b.height) return a.height > b.height;
  if (a.width != b.width) return a.width > b.width;
  return a.owner > b.owner;
}

}  // namespace

void OGL_texture_atlas::reserve_slot(int width, int height, int slot, int owner)
{
  reservations.push_back({width, height, slot, owner});
}

void OGL_texture_atlas::make_alias(int alias_slot, int real_slot) { aliases[alias_slot] = real_slot; }

void OGL_texture_atlas::calculate_locations()
{
  // The shelf search below compares widths only, so it depends on this order.
  std::sort(reservations.begin(), reservations.end(), sort_by_height);
  std::vector<tex_info> work;
  int needed = 0, trivial = 0;
  for (const reservation_t& r : reservations) {
    const int w = r.width, h = r.height;
    bin_info* shelf = nullptr;
    tex_info* tex = nullptr;
    // First fit: every earlier shelf is at least as tall, thanks to the sort.
    for (tex_info& t : work) {
      for (bin_info& b : t.shelves)
        if (b.used_width + w + gutter(w) <= atlas_max_size) {
          shelf = &b;
          break;
        }
      // A new shelf in this texture is tried before the next texture is looked at. The pointer
      // stays good because nothing else is added to t.shelves before this image is placed.
      if (!shelf && t.used_height + h + gutter(h) <= atlas_max_size) shelf = &open_shelf(t, h);
      if (shelf) {
        tex = &t;
        break;
      }
    }
    if (!shelf) {
      // Nothing takes it: a texture of its own, whatever its size.
      work.push_back({static_cast<int>(work.size()), {}, 0});
      tex = &work.back();
      shelf = &open_shelf(*tex, h);
    }
    // A slot reserved twice keeps only its last placement, though both rectangles take up space.
    placements[r.slot] = {shelf->used_width, shelf->bottom, shelf->used_width + w, shelf->bottom + h, tex->index};
    shelf->used_width += w + gutter(w);
    needed += w * h;
    trivial += next_pow2(w) * next_pow2(h);
  }
  for (const tex_info& t : work) {
    int width = 0;
    // The widest shelf decides. used_width counts the gutter after the last image, so a lone image
    // 64 wide gives 65 and a texture 128 wide.
    for (const bin_info& b : t.shelves) width = std::max(width, next_pow2(b.used_width));
    textures.push_back({width, next_pow2(t.used_height)});
  }
  int packed = 0;
  for (const tex_info_t& t : textures) packed += t.width * t.height;
  std::printf("VRAM needed: %d.  Trivial VRAM: %d.  Packed VRAM: %d.\n", needed, trivial, packed);
  // Image texels over allocated texels; the trivial figure supposes a power-of-two texture of its
  // own for each image.
  packing_efficiency = static_cast<float>(needed) / static_cast<float>(packed);
  trivial_efficiency = static_cast<float>(needed) / static_cast<float>(trivial);
  std::printf("Packed efficiency: %f.  Unpacked efficiency: %f.\n", packing_efficiency, trivial_efficiency);
  reservations.clear();
}

void OGL_texture_atlas::clear()
{
  reservations.clear();
  textures.clear();
  placements.clear();
  aliases.clear();
}

int OGL_texture_atlas::real_ref(int slot) const
{
  const auto a = aliases.find(slot);
  return a == aliases.end() ? slot : a->second;
}

// Shared by all the queries: null means that neither the slot nor what it is an alias for was
// placed. The pointer is into the map, so it must not be kept across clear.
const OGL_texture_atlas::tex_placement_t* OGL_texture_atlas::placement(int slot) const
{
  const auto p = placements.find(real_ref(slot));
  return p == placements.end() ? nullptr : &p->second;
}

int OGL_texture_atlas::get_nth_slot_exists(int slot) const { return placement(slot) ? 1 : 0; }

int OGL_texture_atlas::get_nth_slot_x_offset(int slot) const
{
  const tex_placement_t* p = placement(slot);
  return p ? p->left : -1;
}

int OGL_texture_atlas::get_nth_slot_y_offset(int slot) const
{
  const tex_placement_t* p = placement(slot);
  return p ? p->bottom : -1;
}

int OGL_texture_atlas::get_nth_slot_width(int slot) const
{
  const tex_placement_t* p = placement(slot);
  return p ? p->right - p->left : -1;
}

int OGL_texture_atlas::get_nth_slot_height(int slot) const
{
  const tex_placement_t* p = placement(slot);
  return p ? p->top - p->bottom : -1;
}

int OGL_texture_atlas::get_nth_slot_texture(int slot) const
{
  const tex_placement_t* p = placement(slot);
  return p ? p->texture : -1;
}

namespace {

float rescale(float a, float b, float coord, int tex_size)
{
  // An image from 65 to 129 in a texture 256 wide maps 0.5 to texel 97, which is about 0.379.
  // Coordinates outside 0..1 stick to the image's edge, so they do not reach a neighbour.
  const float v = std::clamp(a + (b - a) * coord, a, b);
  return v / static_cast<float>(tex_size);
}

}  // namespace

float OGL_texture_atlas::rescale_s(int slot, float s) const
{
  const tex_placement_t* p = placement(slot);
  if (!p) return -1.0f;
  return rescale(static_cast<float>(p->left), static_cast<float>(p->right), s, textures.at(p->texture).width);
}

float OGL_texture_atlas::rescale_t(int slot, float t) const
{
  const tex_placement_t* p = placement(slot);
  if (!p) return -1.0f;
  return rescale(static_cast<float>(p->bottom), static_cast<float>(p->top), t, textures.at(p->texture).height);
}

// Vertices are in texels, so the caller's projection must map the 1024 x 1024 square to where it
// is to appear.
void OGL_texture_atlas::debug_draw_tex(int index) const
{
  const tex_info_t& t = textures.at(index);
  glBegin(GL_QUADS);
  auto quad = [](int l, int b, int r, int tp) {
    glVertex2i(l, b);
    glVertex2i(r, b);
    glVertex2i(r, tp);
    glVertex2i(l, tp);
  };
  glColor3f(0.0f, 0.0f, 0.0f);
  quad(0, 0, atlas_max_size, atlas_max_size);
  glColor3f(0.0f, 0.0f, 1.0f);
  quad(0, 0, t.width, t.height);
  glColor3f(0.0f, 0.0f, 0.0f);
  // Drawn one texel in on each side, so a blue outline separates even images that touch the
  // texture's edge.
  for (const auto& [slot, p] : placements)
    if (p.texture == index) quad(p.left + 1, p.bottom + 1, p.right - 1, p.top - 1);
  glEnd();
}
