// Packing images into atlas textures and answering where each slot went.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "ogl/ogl_texture_atlas.h"

namespace {

// The size is in pixels; slot is the key for later queries and owner only matters here as a
// tie-breaker between images of equal size.
struct image {
  int w, h, slot, owner;
};
// right and top lie one past the last pixel, so right - left is the width and top - bottom the
// height.
struct place {
  int slot, left, bottom, right, top, texture;
};
// Both ratios have the total image area on top. packing divides it by the area of the atlas
// textures, trivial by the area needed if each image had its own power-of-two texture. For the
// gutter case the images cover 15600 pixels: 15600 / 32768 is about 0.476 and 15600 / 25600 about
// 0.609.
struct packing_case {
  std::string name;
  std::vector<image> images;
  std::vector<place> places;
  std::vector<OGL_texture_atlas::tex_info_t> textures;
  float packing, trivial;
};

// Neighbours are kept one pixel apart, so a second 512-wide image would start at 513 and end at
// 1025, past a 1024-wide texture. In the last case two 600-wide images cannot share a shelf, yet
// the 10 by 10 image still goes into the first shelf, at 601, rather than onto the newer one.
std::vector<packing_case> packing_cases()
{
  return {
      // The second neither fits beside the first nor above it: texture 0 is full.
      {"full_texture_opens_another",
       {{512, 512, 1, 0}, {512, 512, 2, 0}},
       {{1, 0, 0, 512, 512, 0}, {2, 0, 0, 512, 512, 1}},
       {{1024, 1024}, {1024, 1024}},
       0.25f,
       1.0f},
      {"one_shelf_taller_first_with_gutters",
       {{100, 50, 1, 0}, {200, 50, 2, 0}, {30, 20, 3, 0}},
       {{2, 0, 0, 200, 50, 0}, {1, 201, 0, 301, 50, 0}, {3, 302, 0, 332, 20, 0}},
       {{512, 64}},
       (100 * 50 + 200 * 50 + 30 * 20) / float(512 * 64),
       (100 * 50 + 200 * 50 + 30 * 20) / float(128 * 64 + 256 * 64 + 32 * 32)},
      {"oversize_gets_its_own_texture",
       {{2000, 10, 5, 0}},
       {{5, 0, 0, 2000, 10, 0}},
       {{2048, 16}},
       20000 / float(2048 * 16),
       20000 / float(2048 * 16)},
      // A second shelf opens above the first (bottom 51 after the gutter);
      // the larger owner key goes first among equal sizes.
      {"second_shelf_and_owner_order",
       {{600, 50, 1, 3}, {600, 50, 2, 7}, {10, 10, 3, 0}},
       {{2, 0, 0, 600, 50, 0}, {1, 0, 51, 600, 101, 0}, {3, 601, 0, 611, 10, 0}},
       {{1024, 128}},
       (2 * 600 * 50 + 100) / float(1024 * 128),
       (2 * 600 * 50 + 100) / float(2 * 1024 * 64 + 16 * 16)},
  };
}

class AtlasPacking : public ::testing::TestWithParam<packing_case> {};

TEST_P(AtlasPacking, PlacesAndSizes)
{
  const packing_case& c = GetParam();
  OGL_texture_atlas atlas;
  // The order of reservation does not decide the place: in the gutter case slot 1 is reserved
  // first but lands to the right of the wider slot 2.
  for (const image& i : c.images) atlas.reserve_slot(i.w, i.h, i.slot, i.owner);
  atlas.calculate_locations();
  for (const place& p : c.places) {
    SCOPED_TRACE(p.slot);
    EXPECT_EQ(atlas.get_nth_slot_x_offset(p.slot), p.left);
    EXPECT_EQ(atlas.get_nth_slot_y_offset(p.slot), p.bottom);
    EXPECT_EQ(atlas.get_nth_slot_width(p.slot), p.right - p.left);
    EXPECT_EQ(atlas.get_nth_slot_height(p.slot), p.top - p.bottom);
    EXPECT_EQ(atlas.get_nth_slot_texture(p.slot), p.texture);
  }
  // Must stop the test on a mismatch, because the loop below indexes c.textures by the atlas's own
  // count.
  ASSERT_EQ(atlas.get_texture_count(), static_cast<int>(c.textures.size()));
  for (int t = 0; t < atlas.get_texture_count(); ++t) {
    EXPECT_EQ(atlas.get_nth_texture_width(t), c.textures[t].width) << t;
    EXPECT_EQ(atlas.get_nth_texture_height(t), c.textures[t].height) << t;
  }
  EXPECT_FLOAT_EQ(atlas.get_packing_efficiency(), c.packing);
  EXPECT_FLOAT_EQ(atlas.get_trivial_efficiency(), c.trivial);
}

INSTANTIATE_TEST_SUITE_P(Cases, AtlasPacking, ::testing::ValuesIn(packing_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(AtlasQueries, AliasesResolveOneLevel)
{
  OGL_texture_atlas atlas;
  atlas.reserve_slot(100, 50, 3, 0);
  atlas.reserve_slot(40, 40, 4, 0);
  atlas.make_alias(7, 3);
  // Slot 8 resolves to slot 7, for which no image was reserved, so the queries below treat 8 as
  // missing although 7 itself works.
  atlas.make_alias(8, 7);  // an alias of an alias is not followed
  atlas.calculate_locations();
  EXPECT_EQ(atlas.get_nth_slot_exists(7), 1);
  EXPECT_EQ(atlas.get_nth_slot_x_offset(7), atlas.get_nth_slot_x_offset(3));
  EXPECT_EQ(atlas.get_nth_slot_width(7), 100);
  EXPECT_EQ(atlas.get_nth_slot_exists(8), 0);
  EXPECT_EQ(atlas.get_nth_slot_width(8), -1);
  // Replacing an alias points it elsewhere.
  atlas.make_alias(7, 4);
  // No new calculate_locations is needed: aliases are resolved when a query is made, and slot 4
  // already has its place.
  EXPECT_EQ(atlas.get_nth_slot_width(7), 40);
}

TEST(AtlasQueries, RescaleMapsIntoTheSlotAndClamps)
{
  OGL_texture_atlas atlas;
  atlas.reserve_slot(300, 100, 1, 0);  // 0..300 on a 512-wide texture
  atlas.reserve_slot(200, 60, 2, 0);   // 301..501, bottom 0, top 60, texture 512 x 128
  atlas.calculate_locations();
  // The fractions below are written for a 512-wide texture, so another width would make each of
  // them misleading.
  ASSERT_EQ(atlas.get_nth_texture_width(0), 512);
  // Slot 2 starts at 301 and is 200 wide, so 0.5 maps to 301 + 100 = 401; values outside 0 to 1
  // stop at the slot's edges, 501 and 301.
  EXPECT_FLOAT_EQ(atlas.rescale_s(2, 0.5f), 401.0f / 512.0f);
  EXPECT_FLOAT_EQ(atlas.rescale_s(2, 1.5f), 501.0f / 512.0f);
  EXPECT_FLOAT_EQ(atlas.rescale_s(2, -1.0f), 301.0f / 512.0f);
  EXPECT_FLOAT_EQ(atlas.rescale_t(2, 1.0f), 60.0f / 128.0f);
  // An unknown slot answers -1, which no position inside a texture can produce.
  EXPECT_FLOAT_EQ(atlas.rescale_s(9, 0.5f), -1.0f);
  EXPECT_FLOAT_EQ(atlas.rescale_t(9, 0.5f), -1.0f);
}

TEST(AtlasQueries, UnknownSlotsAndTexturesFail)
{
  OGL_texture_atlas atlas;
  atlas.reserve_slot(10, 10, 1, 0);
  atlas.calculate_locations();
  EXPECT_EQ(atlas.get_nth_slot_exists(2), 0);
  for (int v : {atlas.get_nth_slot_x_offset(2), atlas.get_nth_slot_y_offset(2), atlas.get_nth_slot_width(2),
                atlas.get_nth_slot_height(2), atlas.get_nth_slot_texture(2)})
    EXPECT_EQ(v, -1);
  // Slot queries report a miss as -1, but texture queries throw. Index 1 is the first one past the
  // only texture.
  EXPECT_THROW(atlas.get_nth_texture_width(1), std::out_of_range);
  EXPECT_THROW(atlas.get_nth_texture_height(-1), std::out_of_range);
}

TEST(AtlasQueries, ClearEmptiesEverythingAndAnEmptyLayoutIsNotANumber)
{
  OGL_texture_atlas atlas;
  atlas.reserve_slot(10, 10, 1, 0);
  atlas.make_alias(2, 1);
  atlas.calculate_locations();
  OGL_texture_atlas copy = atlas;  // copies carry the layout
  atlas.clear();
  EXPECT_EQ(atlas.get_texture_count(), 0);
  EXPECT_EQ(atlas.get_nth_slot_exists(1), 0);
  // Without an alias a slot refers to itself, so getting 2 back shows that clear dropped the alias
  // to slot 1.
  EXPECT_EQ(atlas.real_ref(2), 2);
  atlas.calculate_locations();
  EXPECT_EQ(atlas.get_texture_count(), 0);
  // NaN compares unequal to everything, itself included, so an equality check could not be used
  // here.
  EXPECT_TRUE(std::isnan(atlas.get_packing_efficiency()));
  EXPECT_TRUE(std::isnan(atlas.get_trivial_efficiency()));
  // The copy still resolves alias 2 to slot 1, so clearing the original did not touch its layout
  // or its aliases.
  EXPECT_EQ(copy.get_nth_slot_width(2), 10);
}

}  // namespace
