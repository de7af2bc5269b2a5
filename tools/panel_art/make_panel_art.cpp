// Draws the instrument images and the install aircraft's panel pictures:
//   make_panel_art <install folder> <font file> <stamp file>
// Instrument backgrounds and their layer images go to the shared
// "Resources/bitmaps/cockpit/" folder under each type's image path; each
// aircraft gets the lit pictures of its instruments in its own "cockpit/"
// folder, its panel, lit panel and light overlays in "cockpit/-panels-/"
// and its 3-D cockpit panel in "cockpit_3d/-panels-/".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "canvas.h"
#include "engine_style_art.h"
#include "instrument_art.h"
#include "instrument_images.h"
#include "panel_layouts.h"
#include "panel_picture.h"

namespace {

namespace fs = std::filesystem;
using namespace panel_art;

bool write(const fs::path& path, const canvas& picture)
{
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  return write_rgba_png(path.string(), picture);
}

bool write_gray(const fs::path& path, const panel_layout& layout, const std::vector<std::uint8_t>& plane)
{
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  return write_gray_png(path.string(), layout.width, layout.height, plane);
}

// The path without its ".png", to which the layer suffixes are added.
std::string stem_of(const std::string& path)
{
  return path.substr(0, path.size() - 4);
}

// The day background and layers, into the shared cockpit folder.
bool write_instrument(const fs::path& cockpit, const instrument_image& e, const font& f)
{
  const std::string stem = stem_of(e.path);
  if (!write(cockpit / e.path, *draw_instrument(e, -1, false, f))) return false;
  for (int layer = 0; layer < 4; ++layer)
    if (auto day = draw_instrument(e, layer, false, f);
        day && !write(cockpit / (stem + "-" + std::to_string(layer + 1) + ".png"), *day))
      return false;
  return true;
}

// The lit background and lit layers, into an aircraft's own cockpit folder.
bool write_lit_instrument(const fs::path& cockpit, const instrument_image& e, const font& f)
{
  const std::string stem = stem_of(e.path);
  if (auto lit = draw_instrument(e, -1, true, f); lit && !write(cockpit / (stem + "_LIT.png"), *lit)) return false;
  for (int layer = 0; layer < 4; ++layer)
    if (auto lit = draw_instrument(e, layer, true, f);
        lit && !write(cockpit / (stem + "_LIT-" + std::to_string(layer + 1) + ".png"), *lit))
      return false;
  return true;
}

bool write_panel(const fs::path& install, const panel_layout& layout, const font& f)
{
  const fs::path folder = (install / layout.aircraft).parent_path();
  const fs::path panels = folder / "cockpit" / "-panels-";
  for (const instrument_image& e : instrument_images) {
    bool used = false;
    for (const panel_item& item : layout.items) used = used || std::string(item.type) == e.type;
    if (used && !write_lit_instrument(folder / "cockpit", e, f)) return false;
  }
  const canvas day = draw_panel(layout, f);
  return write(panels / "panel.png", day) && write(panels / "panel_LIT.png", draw_panel_lit(layout, f)) &&
         write_gray(panels / "panel-1.png", layout, shadow_plane(layout)) &&
         write_gray(panels / "panel-2.png", layout, flood_plane(layout)) &&
         write(folder / "cockpit_3d" / "-panels-" / "panel.png", day);
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <install folder> <font file> <stamp file>\n", argv[0]);
    return 2;
  }
  const fs::path install = argv[1];
  const font f(argv[2]);
  if (!f.ok()) return 1;
  for (const panel_layout& layout : install_panels)
    for (const panel_item& item : layout.items)
      if (!find_instrument_image(item.type)) {
        std::fprintf(stderr, "%s: no image for instrument type %s\n", layout.aircraft, item.type);
        return 1;
      }
  const fs::path cockpit = install / "Resources" / "bitmaps" / "cockpit";
  for (const instrument_image& e : instrument_images)
    if (!write_instrument(cockpit, e, f)) return 1;
  for (const instrument_image& e : engine_style_images())
    if (!write_instrument(cockpit, e, f)) return 1;
  for (const panel_layout& layout : install_panels)
    if (!write_panel(install, layout, f)) return 1;
  std::ofstream(argv[3]) << "panel art\n";
  return 0;
}
