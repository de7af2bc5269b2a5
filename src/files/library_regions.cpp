/*
 * Carries out the region lines of a library file. REGION_DEFINE creates a region and makes it the
 * target that REGION_RECT and REGION_BITMAP fill, while REGION chooses the one that limits later
 * exports. The two roles are separate fields of the reader, so defining a region does not put it
 * in force. Each function consumes its line before checking it, so an error leaves the scanner
 * ready for the next line.
 */
#include "files/library_regions.h"

#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/package_paths.h"
#include "files/paths.h"
#include "files/scenery_errors.h"
#include "tex/image_load.h"

void read_region(library_reader& r)
{
  std::string name;
  r.scanner.TXT_str_scan_space(&name);
  r.scanner.TXT_str_scan_eoln(nullptr);
  const auto it = dsf_regions.find(name);
  // An unknown name leaves the region in force as it was.
  if (it == dsf_regions.end()) {
    DSF_NonFatalError(r.lib_path, "REGION %s - region unknown.  Ingoring", name.c_str());
    return;
  }
  r.current_region = it->second;
}

void read_region_define(library_reader& r)
{
  std::string name;
  r.scanner.TXT_str_scan_space(&name);
  r.scanner.TXT_str_scan_eoln(nullptr);
  if (dsf_regions.count(name)) {
    DSF_NonFatalError(r.lib_path, "REGION_DEFINE %s - region already defined.  Ignoring.", name.c_str());
    // Without a target, the fill lines that follow are reported instead of changing a region
    // defined earlier.
    r.defining = nullptr;
    return;
  }
  r.defining = DSF_NewRegion(name);
  dsf_regions[name] = r.defining;
}

void read_region_rect(library_reader& r)
{
  // Wide enough that no corner read from the file can overflow.
  const int64_t x0 = int64_t{r.scanner.TXT_int_scan()} + 180;
  const int64_t y0 = int64_t{r.scanner.TXT_int_scan()} + 90;
  const int64_t x1 = int64_t{r.scanner.TXT_int_scan()} + 180;
  const int64_t y1 = int64_t{r.scanner.TXT_int_scan()} + 90;
  r.scanner.TXT_str_scan_eoln(nullptr);
  if (!r.defining) {
    DSF_NonFatalError(r.lib_path, "REGION_RECT command used but no region has been defined.");
    return;
  }
  // Both corners are inclusive cells: "-122 47 -121 48" becomes x 58 to 59 and y 137 to 138, four
  // cells. The largest corner allowed is 179, 89.
  if (x0 < 0 || y0 < 0 || x1 > lib_region_lon_cells - 1 || y1 > lib_region_lat_cells - 1 || y1 < y0 || x1 < x0) {
    // The message shows the shifted grid positions, not the degrees in the file.
    DSF_NonFatalError(r.lib_path, "The boundaries to a REGION_RECT command are out of range: %d,%d->%d,%d",
                      static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
    return;
  }
  // Cells are only set here, so several rectangles add up.
  for (int64_t x = x0; x <= x1; ++x)
    for (int64_t y = y0; y <= y1; ++y) r.defining->cells[x * lib_region_lat_cells + y] = 1;
}

void read_region_bitmap(library_reader& r)
{
  std::string path;
  r.scanner.TXT_str_scan_space(&path);
  r.scanner.TXT_str_scan_eoln(nullptr);
  set_path_to_right_dirchars(path);
  if (!r.defining) {
    DSF_NonFatalError(r.lib_path, "REGION_BITMAP used with no region defined.  REGION_BITMAP will be ignored.");
    return;
  }
  if (path_escapes_folder(path)) {
    DSF_NonFatalError(r.lib_path, "REGION_BITMAP with bitmap %s lies outside its scenery package.  Will skip.",
                      path.c_str());
    return;
  }

  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  if (!TEX_load_any_ext(r.package_path + path, pixels, GL_ALPHA, 0, png_alpha_keep, 0, desc)) {
    DSF_NonFatalError(r.lib_path, "Unable to load bitmap file '%s' for REGION_BITMAP command - will skip.",
                      path.c_str());
    return;
  }
  // A wrong size changes no cell but still reaches the release of the pixels below. A bitmap of
  // the right size writes zeros as well, so it replaces earlier rectangles, while later ones add
  // to it.
  if (desc.width != lib_region_lon_cells || desc.height != lib_region_lat_cells) {
    DSF_NonFatalError(r.lib_path, "REGION_BITMAP with bitmap %s has a size of %d, %d but need sa size of 360x180.",
                      path.c_str(), desc.width, desc.height);
  } else {
    // Rows come bottom row first, so row y is latitude y - 90.
    for (int y = 0; y < lib_region_lat_cells; ++y)
      for (int x = 0; x < lib_region_lon_cells; ++x)
        r.defining->cells[x * lib_region_lat_cells + y] = pixels[y * lib_region_lon_cells + x] != 0 ? 1 : 0;
  }
  std::free(pixels);
}
