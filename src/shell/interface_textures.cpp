/*
 * Loads the black, white and interface pictures into fixed texture slots and samples the interface
 * colours from the last. The interface image is decoded here because its pixels serve twice, for
 * the texture and for MACIBM_take_interface_colours. If it cannot be used, the start-up parts
 * decide between the t_exit alert and a small grey picture, and no colour is sampled.
 */
#include "shell/interface_textures.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "shell/alerts.h"
#include "shell/app_startup.h"
#include "shell/shell_globals.h"
#include "tex/image_load.h"
#include "tex/tman.h"
#include "utl/xmap.h"
#include "world/colr.h"

namespace {

constexpr int interface_flags = 0x80242;
constexpr int plain_flags = 0x202;

// The offset counts bytes of decoded RGBA, four to a pixel: 318716 is the first byte of pixel
// 79679. The table suits one picture width only, since another width puts a different spot of the
// picture at the same offset.
struct colour_offset {
  int index;
  long byte_offset;
};

// The order matters only for 48, which is made from 44 and 47 afterwards.
constexpr colour_offset interface_colour_offsets[] = {
    {43, 318716}, {44, 302332}, {45, 285948}, {46, 269564}, {47, 253180}, {49, 236796}, {50, 220412},
    {51, 204028}, {52, 187644}, {54, 171260}, {55, 154876}, {56, 138492}, {53, 237100},
};

void refuse_interface_image()
{
  MACIBM_alert(0, "I cannot open the graphics interface file!",
               "It seems that you have moved this program out of the Velmora folder!",
               "NO! NO! Create a shortcut if you want, but do not move the Zarvex application itself out of the "
               "Velmora folder that it came in!",
               bmp_path, t_exit);
}

// A small grey picture in the interface texture's slot; the interface
// colours keep their defaults.
void use_grey_interface_image()
{
  MACIBM_alert(0, "I cannot open the graphics interface file!", "The interface will be drawn in grey.", "",
               bmp_path, t_warn);
  constexpr int side = 8;
  constexpr unsigned char grey = 128;
  constexpr std::size_t bytes = 4 * side * side;
  // The texture takes the pixels and frees them with free().
  auto* pixels = static_cast<unsigned char*>(std::malloc(bytes));
  if (!pixels) return;
  std::memset(pixels, grey, bytes);
  // The memset also set alpha to 128; every fourth byte becomes 255 so that the picture is opaque.
  for (std::size_t i = 3; i < bytes; i += 4) pixels[i] = 255;
  tman.load_texture_mem_idx(tex_slot_interface, interface_flags, pixels, side, side, "user interface");
}

}  // namespace

void MACIBM_take_interface_colours(const unsigned char* rgba, long size)
{
  for (const colour_offset& c : interface_colour_offsets) {
    // A skipped colour keeps its earlier value. A 256 by 256 picture has 262144 bytes, so 43 to 46
    // are skipped while 47, at 253180, is read.
    if (c.byte_offset + 3 > size) continue;
    const unsigned char* p = rgba + c.byte_offset;
    colr.col_assign(c.index, p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
  }
  // Runs after the loop because it averages 44 and 47 as they stand then, whether sampled or kept.
  colr.col_assign(48, 0.5f * (colr.slots[44][0] + colr.slots[47][0]), 0.5f * (colr.slots[44][1] + colr.slots[47][1]),
                  0.5f * (colr.slots[44][2] + colr.slots[47][2]));
}

void MACIBM_load_interface_textures()
{
  tman.load_texture(tex_fail_quiet, tex_slot_black, plain_flags, tex_load_now, bmp_path + "black.png");
  tman.load_texture(tex_fail_quiet, tex_slot_white, plain_flags, tex_load_now, bmp_path + "white.png");

  const std::string path = bmp_path + "interface.png";
  xmap_class scanner(path);
  unsigned char* decoded = nullptr;
  TEX_image_desc desc;
  const int ok = scanner.begin ? TEX_load_png(path, scanner, decoded, GL_RGBA, 0, 0, png_alpha_keep, 0, desc) : 0;
  std::unique_ptr<unsigned char, void (*)(void*)> owned(decoded, &std::free);
  // 4L makes the product a long, so on 64-bit Linux a large picture does not overflow int before
  // the size check.
  const long size = ok ? 4L * desc.width * desc.height : 0;
  // The scratch buffer is the image's home; a larger picture is refused
  // rather than written past it.
  if (!ok || size <= 0 || size > static_cast<long>(scratch_array_size)) {
    if (APP_startup_parts().interface_picture_required)
      refuse_interface_image();
    else
      use_grey_interface_image();
    return;
  }
  std::memcpy(scratch_array, decoded, static_cast<std::size_t>(size));
  tman.load_texture_mem_idx(tex_slot_interface, interface_flags, scratch_array, desc.width, desc.height,
                            "user interface");
  MACIBM_take_interface_colours(scratch_array, size);
}
