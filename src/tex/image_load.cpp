/*
 * Loads a bitmap or PNG by looking at the file's first bytes, not its name. The extension variant
 * only builds the two candidate names and tries them in turn, stopping at the first that loads.
 */
#include "tex/image_load.h"

#include <cstring>
#include <png.h>

#include "utl/check_len.h"
#include "utl/xmap.h"

namespace {

// Also the number of bytes the PNG signature check reads, so shorter files must be turned away
// first.
constexpr long image_min_file_size = 8;

}  // namespace

int TEX_load_any(const std::string& path, unsigned char*& pixels, unsigned format, int stride, png_alpha_mode alpha,
                 int gamma, TEX_image_desc& desc)
{
  xmap_class scanner(path);
  if (!scanner.begin || scanner.end - scanner.begin < image_min_file_size) return 0;
  if (std::memcmp(scanner.begin, "BM", 2) == 0) {
    if (TEX_load_bmp(path, scanner, pixels, format, stride, 0, desc)) return 1;
  }
  if (png_sig_cmp(reinterpret_cast<png_const_bytep>(scanner.begin), 0, image_min_file_size) != 0) return 0;
  return TEX_load_png(path, scanner, pixels, format, stride, 0, alpha, gamma, desc, nullptr);
}

bool TEX_load_any_ext(const std::string& path, unsigned char*& pixels, unsigned format, int stride,
                      png_alpha_mode alpha, int gamma, TEX_image_desc& desc)
{
  check_len(path.c_str());
  std::string base = path;
  // "wall.tga" becomes "wall"; a name without a dot in that place is kept whole.
  if (base.size() > 4 && base[base.size() - 4] == '.') base.resize(base.size() - 4);
  return TEX_load_any(base + ".png", pixels, format, stride, alpha, gamma, desc) != 0 ||
         TEX_load_any(base + ".bmp", pixels, format, stride, alpha, gamma, desc) != 0;
}
