#pragma once
// Texel rectangles of the interface sheet. u counts texels to the right
// from the left edge; v counts rows upwards from the bottom row, the way the
// texture manager holds the sheet once loaded (bottom row first), so (u, v)
// is the texture coordinate times 512. A rectangle covers u .. u + w - 1 and
// v .. v + h - 1.
namespace interface_sheet {

inline constexpr int sheet_size = 512;

struct texel_rect {
  int u, v, w, h;
};

constexpr bool overlaps(const texel_rect& a, const texel_rect& b)
{
  return a.u < b.u + b.w && b.u < a.u + a.w && a.v < b.v + b.h && b.v < a.v + a.h;
}

constexpr bool inside_sheet(const texel_rect& r)
{
  return r.w > 0 && r.h > 0 && r.u >= 0 && r.v >= 0 && r.u + r.w <= sheet_size && r.v + r.h <= sheet_size;
}

// One picture of the sheet: what it is, where, and which drawing makes it.
template <class Look>
struct sheet_item {
  const char* name;
  texel_rect box;
  Look look;
};

}  // namespace interface_sheet
