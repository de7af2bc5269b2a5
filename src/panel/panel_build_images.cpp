/*
 * Loads panel pictures and instrument backgrounds, and gives the atlas code its copying, naming
 * and comparing helpers. Pictures come in as RGBA and are checked before a caller's data is
 * touched, and each failing path after loading frees the pixels first. panel_load_inst_bkgnd works
 * on veh[0] and joins the loading to the record's rectangle and the panel pixels.
 * panel_composite_inst_overlay writes to the shared scratch_array, so its page must have been
 * prepared beforehand.
 */
#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "acdraw/panel_paths.h"
#include "files/file_digest.h"
#include "ogl/ogl_texture_atlas.h"
#include "panel/ins_enum.h"
#include "panel/panel_build.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "tex/image_load.h"
#include "tex/image_size.h"
#include "tex/pixel_ops.h"
#include "veh/veh.h"

namespace {

constexpr int reserved_records = 9;
constexpr int rgba_bytes = 4;

struct type_range {
  int first, last;
};
constexpr type_range drawn_live[] = {{272, 303}, {408, 446}, {588, 608}, {770, 771}, {779, 781},
                                     {810, 820}, {822, 823}, {831, 832}, {889, 889}};

// Logs just the first 80 characters, which keeps an overlong path from flooding the log.
bool path_too_long(const std::string& path)
{
  if (path.size() < panel_path_limit) return false;
  xer_write("** WARNING: the panel image path is too long and was skipped: " + path.substr(0, 80) + "...\n");
  return true;
}

}  // namespace

bool panel_type_drawn_live(int type)
{
  for (const type_range& r : drawn_live)
    if (type >= r.first && type <= r.last) return true;
  return false;
}

bool nuke_ext(std::string& path)
{
  if (path_too_long(path)) return false;
  // The length test comes first, since the index would wrap round on a short path. Of the
  // extension only the dot is checked: "knob.png" becomes "knob", while "knob.jpeg" stays as it
  // is.
  if (path.size() < 5 || path[path.size() - 4] != '.') return false;
  path.resize(path.size() - 4);
  return true;
}

bool panel_load_bitmap(const std::string& path, unsigned char*& pixels, int& w, int& h)
{
  if (path_too_long(path)) return false;
  unsigned char* loaded = nullptr;
  TEX_image_desc desc;
  if (!TEX_load_any_ext(path, loaded, GL_RGBA, 0, png_alpha_keep, 0, desc)) return false;
  if (desc.width > panel_max_px || desc.height > panel_max_px) {
    xer_write("** WARNING: the panel image " + path + " is larger than " + std::to_string(panel_max_px) + " x " +
              std::to_string(panel_max_px) + " pixels and was not used.\n");
    std::free(loaded);
    return false;
  }
  TEX_clean_edge(desc, loaded);
  if (desc.height < panel_min_rows) {
    const std::size_t row = static_cast<std::size_t>(desc.width) * rgba_bytes;
    auto* grown = static_cast<unsigned char*>(std::calloc(row * panel_min_rows, 1));
    // The picture fills the start of the larger buffer and calloc leaves the rest transparent: 500
    // rows are followed by 268 empty ones.
    if (row > 0) std::memcpy(grown, loaded, row * static_cast<std::size_t>(desc.height));
    std::free(loaded);
    loaded = grown;
    desc.height = panel_min_rows;
  }
  // The outputs are assigned after the last possible refusal, so a failed load leaves the caller's
  // old picture intact.
  pixels = loaded;
  w = desc.width;
  h = desc.height;
  return true;
}

bool panel_load_inst_bkgnd(int lit_view, int i, const std::string& path, unsigned char* panel, int panel_w,
                           int panel_h)
{
  if (path_too_long(path)) return false;
  unsigned char* img = nullptr;
  TEX_image_desc desc;
  if (!TEX_load_any(path, img, GL_RGBA, 0, png_alpha_keep, 0, desc)) return false;
  veh_class& v = veh[0];
  const int n = static_cast<int>(v.panl.size());
  // The last nine records are reserved: with 40 records, 0 to 30 are accepted.
  if (i < 0 || i > n - reserved_records - 1) {
    std::free(img);
    __MACIBM_alert(0, "Bad instrument index!", "", "", "", t_crash, "Panel/p_init", 140);
    return false;
  }
  veh_panl_class& rec = v.panl[static_cast<std::size_t>(i)];
  const float half_w = 0.5f * static_cast<float>(desc.width) * rec.ins_size;
  const float half_h = 0.5f * static_cast<float>(desc.height) * rec.ins_size;
  // The rectangle is centred on the instrument and truncated toward zero: a width of 51 at size 1
  // and ins_x 100 gives 74 and 125. It is set even when nothing is painted below.
  rec.box_l = std::trunc(rec.ins_x - half_w);
  rec.box_r = std::trunc(rec.ins_x + half_w);
  rec.box_b = std::trunc(rec.ins_y - half_h);
  rec.box_t = std::trunc(rec.ins_y + half_h);
  const bool own_view = lit_view == 1 ? v.own_panel_lit != 0 : v.own_panel_front != 0;
  if (panel != nullptr && !own_view && !panel_type_drawn_live(rec.ins_type)) {
    TEX_image_desc dst;
    dst.format = GL_RGBA;
    dst.width = panel_w;
    dst.height = panel_h;
    TEX_composite(desc, dst, img, panel, rec.box_l, rec.box_b, rec.box_r, rec.box_t);
  }
  std::free(img);
  return true;
}

void panel_composite_inst_overlay(const OGL_texture_atlas& atlas, int slot, const TEX_image_desc& desc,
                                  const unsigned char* pixels)
{
  const int tex = atlas.get_nth_slot_texture(slot);
  // A negative number means that the slot has no page, so there is nothing to copy to.
  if (tex < 0) return;
  TEX_image_desc dst;
  dst.format = GL_RGBA;
  dst.width = atlas.get_nth_texture_width(tex);
  dst.height = atlas.get_nth_texture_height(tex);
  TEX_copy(desc, dst, pixels, scratch_array, atlas.get_nth_slot_x_offset(slot), atlas.get_nth_slot_y_offset(slot));
}

std::string make_image_key(const TEX_image_desc& desc, const unsigned char* pixels)
{
  MD5_CTX ctx;
  MD5Init(&ctx);
  // The pixels alone would not do: a 2 x 8 and a 4 x 4 picture can hold the same bytes, and the
  // fields added below tell them apart.
  MD5UpdateWide(&ctx, pixels, static_cast<std::uint32_t>(TEX_bytes_needed_for_image(desc)));
  // The descriptor's five fields, little-endian, so the key does not depend
  // on the struct's layout.
  const std::uint32_t fields[5] = {desc.format, static_cast<std::uint32_t>(desc.width),
                                   static_cast<std::uint32_t>(desc.height), static_cast<std::uint32_t>(desc.row_pad),
                                   static_cast<std::uint32_t>(desc.mipmapped)};
  unsigned char bytes[20];
  for (int f = 0; f < 5; ++f)
    for (int b = 0; b < 4; ++b) bytes[4 * f + b] = static_cast<unsigned char>(fields[f] >> (8 * b));
  // Lowest byte first: a width of 300 goes in as 2c 01 00 00.
  MD5Update(&ctx, bytes, sizeof bytes);
  unsigned char digest[16];
  MD5Final(digest, &ctx);
  char hex[33];
  // Writes two digits and a terminator, which the next round overwrites. The last terminator lands
  // in hex[32], hence 33 characters.
  for (int k = 0; k < 16; ++k) std::snprintf(hex + 2 * k, 3, "%02x", digest[k]);
  return std::string(hex, 32);
}
