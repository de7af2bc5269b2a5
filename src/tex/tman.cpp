#include "tex/tman.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>

#include "shell/alerts.h"
#include "shell/shell_globals.h"

tman_class tman;

namespace {

constexpr const char* scratch_prefix = "scratch_array";
constexpr int flag_nearest = 0x40;
constexpr int flag_clamp = 0x400;
constexpr int flag_clamp_s = 0x800;

std::string value_text(double v)
{
  char buf[64];
  std::snprintf(buf, sizeof buf, "%1.0f", v);
  return buf;
}

bool names_scratch_image(const std::string& path)
{
  return path.size() > 12 && path.compare(0, 13, scratch_prefix) == 0;
}

// The pixel format of the colour code in the low four bits of a flags
// word; 0 for the invalid code 0.
GLenum colour_code_format(int flags)
{
  switch (flags & 0xF) {
    case 0: return 0;
    case 2: case 6: return GL_RGBA;
    case 3: return GL_ALPHA;
    case 7: return GL_DEPTH_COMPONENT;
    case 8: return GL_BGRA;
    case 9: return GL_RED;
    case 10: return GL_RG;
    default: return GL_RGB;
  }
}

// Creates or replaces the slot's texture from tightly packed pixels.
void upload_pixels(tman_slot& s, const unsigned char* pixels, int width, int height)
{
  const GLenum format = colour_code_format(s.flags);
  if (format == 0)
    MACIBM_alert(0, "BAD color enum for tman - see tman for valid colors!  We cannot pass 0.", "", "", "",
                 t_crash);
  if (s.gl_id == 0) glGenTextures(1, &s.gl_id);

  const GLint filter = (s.flags & flag_nearest) ? GL_NEAREST : GL_LINEAR;
  glBindTexture(GL_TEXTURE_2D, s.gl_id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                  (s.flags & (flag_clamp | flag_clamp_s)) ? GL_CLAMP_TO_EDGE : GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, (s.flags & flag_clamp) ? GL_CLAMP_TO_EDGE : GL_REPEAT);
  // Scratch rows are tightly packed whatever their width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
}

}  // namespace

int tman_class::load_texture(tex_fail_mode fail_mode, int slot, int flags, tex_load_time load_time,
                             const std::string& path)
{
  if (path.empty()) return 0;
  if (load_time < tex_load_later || load_time > tex_load_now)
    MACIBM_alert(0, "Trying to create an invalid texture load_time!", path, "value:", value_text(load_time),
                 t_crash);
  if (slot < 0 || slot > tman_last_numbered_slot)
    MACIBM_alert(0, "Trying to bind too low or high a manual_ref!", path, "value:", value_text(slot), t_crash);

  tman_slot& s = slots[slot];
  s.fail_mode = fail_mode;
  s.flags = flags;
  s.load_time = load_time;
  s.path = path;
  if (!names_scratch_image(path)) return 0;
  upload_pixels(s, scratch_array, scratch_dx, scratch_dy);
  return slot;
}

void tman_class::TEX_init() { slots.clear(); }

int tman_class::load_texture_mem_idx(int slot, int flags, const unsigned char* pixels, int width, int height,
                                     const std::string& name)
{
  if (slot < 0 || slot > tman_last_numbered_slot)
    MACIBM_alert(0, "Trying to bind too low or high a manual_ref!", name, "value:", value_text(slot), t_crash);
  tman_slot& s = slots[slot];
  s.fail_mode = tex_fail_quiet;
  s.flags = flags;
  s.load_time = tex_load_now;
  s.path = name;
  upload_pixels(s, pixels, width, height);
  return slot;
}

void tman_class::bind_ref(int slot, int unit, int mode)
{
  const unsigned name = gl_name(slot);
  if (name == 0) {
    char ref[64];
    std::snprintf(ref, sizeof ref, "ref=%6.0f", static_cast<double>(slot));
    MACIBM_alert(0, "Null texture - how?", "", ref, "", t_crash);
    return;
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode == 0 ? GL_MODULATE : mode);
}

int tman_class::tex_loaded(int slot) const { return gl_name(slot) != 0; }

unsigned tman_class::gl_name(int slot) const
{
  const auto it = slots.find(slot);
  return it == slots.end() ? 0 : it->second.gl_id;
}
