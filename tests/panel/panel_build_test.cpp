// The panel build: panel pictures, instrument rectangles and backgrounds,
// light overlays and the instrument atlas, from pictures on disk.
#include "panel_fixture.h"

#include <cstring>
#include <vector>

#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tex/image_rle.h"
#include "tex/tman.h"

namespace {

// Types used below, by name in the type table.
constexpr int panel_build_airspeed = 36;       // an ordinary dial
constexpr int altimeter = 44;      // another one
constexpr int hud_radioalt = 601;  // drawn live, lit as a HUD element

// One pixel of a packed view picture.
rgba view_pixel(const unsigned char* packed, int x, int y)
{
  // Unpacks the 512-pixel stretch of the row that holds x, then picks one pixel from it. The
  // offset counts 2048 pixels to a row whatever the panel's width: x = 700 starts the stretch at
  // 512 and reads entry 188.
  std::vector<std::uint32_t> row(512);
  TEX_unpack_image_rle(reinterpret_cast<const std::uint32_t*>(packed), std::int64_t{2048} * y + (x / 512) * 512, 0,
                       512, 1, row.data());
  rgba p;
  // Copies the four bytes in memory order, which gives red, green, blue and alpha without reading
  // the integer through another type.
  std::memcpy(&p, &row[static_cast<std::size_t>(x % 512)], 4);
  return p;
}

using PanelBuild = panel_test;

TEST_F(PanelBuild, ShortPanelsGrowTo768RowsAndTallOnesShiftTheirInstruments)
{
  struct shift_case {
    int height, rows, shift;
  } cases[] = {{600, 768, 0}, {900, 900, 132}, {1200, 1200, 256}};
  // The shift is the height above 768, held to 256: 900 gives 132, and 1200 would give 432 but
  // gets 256. A 600-row panel grows to 768 and moves nothing.
  for (const shift_case& c : cases) {
    // A fresh aircraft per case, since the build moves ins_y in the records and add() appends to
    // the list.
    veh.assign(1, veh_class{});
    acf().acf_path_rel = "Aircraft/T/plane.acf";
    png("Aircraft/T/cockpit/-panels-/panel.png", 64, c.height, {10, 20, 30, 255});
    add(panel_build_airspeed, 30, 100);
    finish();
    acf().init_panel();
    EXPECT_EQ(mnw.cockpit_dx[0], 64) << c.height;
    EXPECT_EQ(mnw.cockpit_dy[0], c.rows) << c.height;
    EXPECT_FLOAT_EQ(acf().panl[0].ins_y, 100.0f + static_cast<float>(c.shift)) << c.height;
    // The vanishing point moves by the same amount as the instruments, so the two stay lined up.
    EXPECT_FLOAT_EQ(acf().acf_cockpit_planned_vanish_y[0], static_cast<float>(c.shift)) << c.height;
    ASSERT_NE(cockpit_array[0], nullptr);
    EXPECT_EQ(view_pixel(cockpit_array[0], 5, 5).b, 30);
    if (c.rows > c.height) {
      // Row c.height is the first one past the picture, because rows count from 0.
      EXPECT_EQ(view_pixel(cockpit_array[0], 5, c.height).a, 0) << "added rows are empty";
    }
  }
}

TEST_F(PanelBuild, BackgroundsSetTheRectangleAndArePaintedUnlessOwnPanelOrDrawnLive)
{
  struct paint_case {
    const char* name;
    const char* panel;  // where the front panel picture lies
    int type;
    bool painted;
  } cases[] = {
      {"shared panel", "Aircraft/T/cockpit/-panels-/panel.png", panel_build_airspeed, true},
      {"the aircraft's own panel", "Aircraft/T/plane_panel.png", panel_build_airspeed, false},
      {"drawn live", "Aircraft/T/cockpit/-panels-/panel.png", hud_radioalt, false},
  };
  for (const paint_case& c : cases) {
    // Removes the previous case's pictures; a leftover panel could otherwise be found in place of
    // the one this case writes.
    std::filesystem::remove_all(dir.path() / "Aircraft");
    veh.assign(1, veh_class{});
    acf().acf_path_rel = "Aircraft/T/plane.acf";
    png(c.panel, 512, 768, {0, 0, 255, 255});
    png(own_image(c.type, ".png"), 100, 50, {255, 0, 0, 255});
    // The 100 by 50 picture at scale 1.5 covers 150 by 75. Around 300, 200 that is 225 to 375
    // across and 162.5 to 237.5 up, and the vertical edges drop to 162 and 237.
    add(c.type, 300, 200, 1.5f);
    finish();
    acf().init_panel();
    const veh_panl_class& rec = acf().panl[0];
    EXPECT_FLOAT_EQ(rec.box_l, 225) << c.name;
    EXPECT_FLOAT_EQ(rec.box_r, 375) << c.name;
    EXPECT_FLOAT_EQ(rec.box_b, 162) << c.name;
    EXPECT_FLOAT_EQ(rec.box_t, 237) << c.name;
    ASSERT_NE(cockpit_array[0], nullptr) << c.name;
    // The panel is pure blue and the instrument pure red, so red at the centre tells whether the
    // background was painted in. The point at 100, 100 is outside the rectangle and stays blue in
    // each case.
    EXPECT_EQ(view_pixel(cockpit_array[0], 300, 200).r, c.painted ? 255 : 0) << c.name;
    EXPECT_EQ(view_pixel(cockpit_array[0], 100, 100).b, 255) << c.name;
  }
  // The records of the last case are still loaded here, and that case is the one drawn live.
  EXPECT_EQ(acf().panl[0].lighting_mode, 7) << "a HUD element is always lit as one";
}

TEST_F(PanelBuild, IdenticalLayerImagesShareOneAtlasSlot)
{
  // Identical in size and pixels to the next picture, though it belongs to another type; content
  // decides the sharing, not the file name.
  png(own_image(panel_build_airspeed, "-1.png"), 40, 40, {200, 10, 10, 255});
  png(own_image(altimeter, "-1.png"), 40, 40, {200, 10, 10, 255});
  png(own_image(altimeter, "-2.png"), 20, 10, {10, 200, 10, 255});
  add(panel_build_airspeed, 50, 50);
  add(altimeter, 150, 50);
  finish();
  acf().init_panel();
  const OGL_texture_atlas& atlas = acf().tex_atlas;
  // Each record has eight slots in the atlas: the second record's layer 0 is 8 and its layer 1 is
  // 9. The picture named "-1" is layer 0.
  EXPECT_EQ(atlas.real_ref(8), 0) << "the second instrument's layer 0 stands for the first's";
  EXPECT_EQ(atlas.get_texture_count(), 1);
  EXPECT_TRUE(atlas.get_nth_slot_exists(9));
  EXPECT_FALSE(atlas.get_nth_slot_exists(1));
  // Makes the second record current, which fills the slot and texture fields read below. Its layer
  // 0 must find the shared picture.
  inst.set_ins(1);
  EXPECT_EQ(inst.tex_draw[0], inst_atlas_first_tex);
  EXPECT_FLOAT_EQ(inst.slot_w[0], 40);
  EXPECT_FLOAT_EQ(inst.slot_w[1], 20);
  EXPECT_EQ(inst.tex_draw[2], 0) << "no image, no texture";
  EXPECT_FLOAT_EQ(inst.tex_w[2], 1.0f);
  // The page went up: the texel under layer 1 is green.
  tman.bind_ref(inst_atlas_first_tex, 0, 0);
  std::vector<unsigned char> page(static_cast<std::size_t>(inst.tex_w[1] * inst.tex_h[1] * 4));
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.data());
  // Five texels in from the slot's corner, clear of its edges, with four bytes to a texel. The
  // byte at + 1 is green.
  const std::size_t at = (static_cast<std::size_t>(inst.slot_y1[1] + 5) * static_cast<std::size_t>(inst.tex_w[1]) +
                          static_cast<std::size_t>(inst.slot_x1[1] + 5)) * 4;
  EXPECT_EQ(page[at + 1], 200);
}

TEST_F(PanelBuild, SixtyFiveAtlasTexturesAreAcceptedAndMoreRefuseOnlyThePanel)
{
  for (int pages : {65, 66}) {
    veh.assign(1, veh_class{});
    acf().acf_path_rel = "Aircraft/T/plane.acf";
    png("Aircraft/T/cockpit/-panels-/panel.png", 64, 64, {1, 2, 3, 255});
    // Pictures over half a page each take a page of their own.
    for (int k = 0; k < pages; ++k) {
      // Four pictures go to each type, as layers 1 to 4: picture 64 is the first layer of type
      // 116. A record is added at each fourth picture.
      const int type = 100 + k / 4;
      if (k % 4 == 0) add(type, 10, 10);
      // The colour carries both k and the page count, so no two pictures are alike and none can
      // share a slot.
      png(own_image(type, "-" + std::to_string(k % 4 + 1) + ".png"), 513, 513,
          {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(pages), 0, 255});
    }
    finish();
    // Made anew in each pass, so the alert count covers this build alone.
    alert_catcher alerts;
    acf().init_panel();
    if (pages == 65) {
      EXPECT_EQ(acf().tex_atlas.get_texture_count(), 65);
      // Textures are numbered from 0, so the sixty-fifth is at offset 64.
      EXPECT_TRUE(tman.tex_loaded(inst_atlas_first_tex + 64));
      EXPECT_TRUE(alerts.alerts().empty());
      EXPECT_NE(cockpit_array[0], nullptr);
    } else {
      ASSERT_EQ(alerts.alerts().size(), 1u);
      EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
      EXPECT_EQ(alerts.alerts()[0].lines[0], "This aicraft uses too many overlay textures in its panel.");
      EXPECT_EQ(acf().tex_atlas.get_texture_count(), 0);
      EXPECT_EQ(cockpit_array[0], nullptr) << "the aircraft flies without its panel";
      EXPECT_EQ(mnw.cockpit_dx[0], 0);
    }
    // Unloads the whole range after either pass; pages left from the first could hide what the
    // second one did.
    for (int t = 0; t < 66; ++t) tman.unload_texture(inst_atlas_first_tex + t);
    acf().panl.clear();
  }
}

TEST_F(PanelBuild, LightOverlaysGiveEachInstrumentItsShadowAndSpotWeights)
{
  png("Aircraft/T/cockpit/-panels-/panel.png", 100, 768, {50, 50, 50, 255});
  const std::string base = "Aircraft/T/cockpit/-panels-/panel";
  // Grey levels become weights by dividing by 255: 51 gives 0.2, 102 gives 0.4 and 255 gives 1.
  grey(base + "-1.png", 100, 768, 51);   // shadow
  grey(base + "-2.png", 100, 768, 102);  // spot 1
  grey(base + "-4.png", 100, 768, 255);  // spot 3; no "-3": spot 2 stays dark
  add(panel_build_airspeed, 40, 40);
  // Left of the panel and far above it, so the lookup is held to column 0 and the top row and does
  // not read outside the picture.
  add(altimeter, -5, 5000);  // outside: the nearest edge pixel
  finish();
  acf().init_panel();
  ASSERT_NE(cockpit_array_mix[0], nullptr);
  // With light overlays present both names refer to the same packed picture.
  EXPECT_EQ(cockpit_array_mix[0], cockpit_array_1[0]);
  for (std::size_t i : {0u, 1u}) {
    const inst_class::ins_temp_t& t = inst.ins_temp[i];
    EXPECT_FLOAT_EQ(t.shadow, 0.2f) << i;
    EXPECT_FLOAT_EQ(t.spot1, 0.4f) << i;
    EXPECT_FLOAT_EQ(t.spot2, 0.0f) << i;
    EXPECT_FLOAT_EQ(t.spot3, 1.0f) << i;
  }
  // Packed as red = "-2", green = "-3", blue = "-4", alpha = "-1".
  const rgba p = view_pixel(cockpit_array_1[0], 10, 10);
  EXPECT_EQ(p.r, 102);
  EXPECT_EQ(p.g, 0);
  EXPECT_EQ(p.b, 255);
  EXPECT_EQ(p.a, 51);
}

TEST_F(PanelBuild, OverlayOfAnotherSizeIsReportedAndStretchedToThePanel)
{
  png("Aircraft/T/cockpit/-panels-/panel.png", 100, 768, {50, 50, 50, 255});
  grey("Aircraft/T/cockpit/-panels-/panel-2.png", 10, 10, 204);
  // The last column and top row of the panel, far outside a 10 by 10 picture. Reading 204 / 255 =
  // 0.8 there shows that the overlay was stretched.
  add(panel_build_airspeed, 99, 767);
  finish();
  alert_catcher alerts;
  acf().init_panel();
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Your panel overlay must be the same size as the panel itself.");
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
  EXPECT_FLOAT_EQ(inst.ins_temp[0].spot1, 0.8f);
}

TEST_F(PanelBuild, MaskAloneMakesNoLightWeightsAndAMisfitMaskIsAMinorProblem)
{
  captured_log log;
  png("Aircraft/T/cockpit/-panels-/panel.png", 100, 768, {50, 50, 50, 255});
  // Just the "-1" picture, fully transparent and 20 columns narrower than the panel. With no "-2"
  // to "-4" beside it, it counts as a mask.
  png("Aircraft/T/cockpit/-panels-/panel-1.png", 80, 768, {9, 9, 9, 0});
  add(panel_build_airspeed, 40, 40);
  finish();
  // Set beforehand so that the 0 checked below must come from the build.
  acf().is_valid = 1;
  acf().init_panel();
  EXPECT_EQ(cockpit_array_mix[0], nullptr);
  ASSERT_NE(cockpit_array_1[0], nullptr);
  // Column 99 lies beyond the mask's own 80, so this also covers the part that had to be filled.
  EXPECT_EQ(view_pixel(cockpit_array_1[0], 99, 10).a, 255) << "a mask is made opaque";
  EXPECT_FLOAT_EQ(inst.ins_temp[0].shadow, 0.0f);
  EXPECT_EQ(acf().is_valid, 0);
  EXPECT_NE(log.text().find("** WARNING: the panel mask "), std::string::npos);
}

TEST_F(PanelBuild, OverlongPathsAndOversizedPicturesAreRefusedWithoutEndingTheProgram)
{
  alert_catcher alerts;
  // 604 characters with the extension. The refusal leaves the string as it was, not half cut.
  std::string path(600, 'a');
  path += ".png";
  std::string kept = path;
  EXPECT_FALSE(nuke_ext(kept));
  EXPECT_EQ(kept, path);
  unsigned char* px = nullptr;
  // Marker values: a failed load must leave the size and the pointer alone.
  int w = 7, h = 7;
  EXPECT_FALSE(panel_load_bitmap(path, px, w, h));
  // One pixel wider than the 2048-pixel rows the packed view pictures use.
  png("Aircraft/T/huge.png", 2049, 4, {1, 1, 1, 255});
  EXPECT_FALSE(panel_load_bitmap("Aircraft/T/huge.png", px, w, h));
  EXPECT_EQ(w, 7);
  EXPECT_EQ(px, nullptr);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST(PanelBuildText, NukeExtDropsOnlyAFourCharacterExtension)
{
  struct ext_case {
    std::string in, out;
    bool dropped;
  } cases[] = {{"a/b.png", "a/b", true}, {"x.png", "x", true}, {".png", ".png", false}, {"plane.jpeg", "plane.jpeg", false},
               {"abcd", "abcd", false}};
  for (ext_case c : cases) {
    // nuke_ext edits its argument, and the original is still needed for the failure message.
    std::string p = c.in;
    EXPECT_EQ(nuke_ext(p), c.dropped) << c.in;
    EXPECT_EQ(p, c.out) << c.in;
  }
}

TEST(PanelBuildText, ImageKeysFollowPixelsAndDescriptor)
{
  unsigned char pixels[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  TEX_image_desc d;
  d.format = GL_RGBA;
  d.width = 2;
  d.height = 2;
  const std::string key = make_image_key(d, pixels);
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(make_image_key(d, pixels), key);
  // 4 by 1 takes the same 16 bytes as 2 by 2, so the key can differ only through the descriptor.
  TEX_image_desc wide = d;
  wide.width = 4;
  wide.height = 1;
  EXPECT_NE(make_image_key(wide, pixels), key) << "same bytes, another shape";
  // The very last byte, so a key built from part of the pixels would be caught.
  pixels[15] = 0;
  EXPECT_NE(make_image_key(d, pixels), key);
}

}  // namespace
