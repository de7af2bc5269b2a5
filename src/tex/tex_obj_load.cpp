// Reading a texture's image and handing it to OpenGL.
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/file_ops.h"
#include "ogl/gl_ext.h"
#include "render/reno.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "tex/dds_read.h"
#include "tex/image_flip.h"
#include "tex/image_load.h"
#include "tex/image_size.h"
#include "tex/pixel_ops.h"
#include "tex/tex_app_hooks.h"
#include "tex/tex_bind.h"
#include "tex/tex_flags.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/message_queue.h"
#include "utl/resources.h"
#include "utl/stl_printf.h"
#include "utl/xmap.h"

namespace {


constexpr int largest_picture = 2048;
constexpr unsigned char png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::string value_text(double v) { return stl_printf("%1.0f", v); }

bool is_pow2(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The smallest power of two not below v: 300 gives 512, 256 stays 256, and 1 or less gives 1.
int next_pow2(int v)
{
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

bool on_main_thread() { return !THREAD_is_inited() || THREAD_is_main_thread(); }

struct colour_code {
  GLenum format;
  png_alpha_mode alpha;
};

// Several codes share a format and differ only in how the PNG reader treats alpha, as 1, 4 and 5
// do. Codes without a case read as GL_RGB; load stops on code 0 before it gets here.
colour_code code_of(int flags)
{
  switch (flags & 0xF) {
    case 1: return {GL_RGB, png_alpha_keep};
    case 2: return {GL_RGBA, png_alpha_keep};
    case 3: return {GL_ALPHA, png_alpha_keep};
    case 4: return {GL_RGB, png_alpha_choose};
    case 5: return {GL_RGB, png_alpha_follow};
    case 6: return {GL_RGBA, png_alpha_follow};
    case 7: return {GL_DEPTH_COMPONENT, png_alpha_keep};
    case 8: return {GL_BGRA, png_alpha_keep};
    case 9: return {GL_RED, png_alpha_keep};
    case 10: return {GL_RG, png_alpha_keep};
    default: return {GL_RGB, png_alpha_keep};
  }
}

int channels_of(GLenum format)
{
  switch (format) {
    case GL_ALPHA: case GL_RED: case GL_DEPTH_COMPONENT: return 1;
    case GL_RG: return 2;
    case GL_RGB: case GL_BGR: return 3;
    default: return 4;
  }
}

// Bytes of video memory per texel of an internal format; compressed formats
// in eighths of a byte per texel, hence the scale of 8.
int eighths_per_texel(GLenum internal, int pixel_bytes)
{
  // DXT1 packs 4 x 4 texels into 8 bytes, half a byte each, hence 4; DXT3 and DXT5 take 16 bytes,
  // hence 8. A 256 x 256 DXT1 image is 65536 * 4 / 8 = 32768 bytes.
  switch (internal) {
    case GL_COMPRESSED_RGB_S3TC_DXT1_EXT: case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT: case GL_COMPRESSED_RGB:
      return 4;
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT: case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT: case GL_COMPRESSED_ALPHA:
      return 8;
    default: return 8 * pixel_bytes;
  }
}

// Box filter in place: fx x fy texels become one; rows stay packed.
void shrink_in_place(unsigned char* px, int width, int height, int bytes, int fx, int fy)
{
  // Factors must not exceed the sides, or a side becomes 0. Working in place is possible because a
  // result is written at or before the first texel of its own block, so no texel still to be read
  // is overwritten.
  const int nw = width / fx, nh = height / fy;
  const int area = fx * fy;
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x)
      for (int c = 0; c < bytes; ++c) {
        int sum = 0;
        for (int j = 0; j < fy; ++j)
          for (int i = 0; i < fx; ++i)
            sum += px[(static_cast<size_t>(y * fy + j) * width + (x * fx + i)) * bytes + c];
        // The average is cut down, not rounded: 10, 11, 11 and 11 sum to 43 and give 10.
        px[(static_cast<size_t>(y) * nw + x) * bytes + c] = static_cast<unsigned char>(sum / area);
      }
}

// Copies a packed width x height picture into the lower left of a
// power-of-two buffer; the rest is transparent black.
unsigned char* pad_to_pow2(unsigned char* px, int width, int height, int bytes, int& pw, int& ph)
{
  // A 300 x 200 picture goes into 512 x 256. The copy frees px, so the caller must go on with the
  // returned pointer only; a picture that already fits comes back as the same buffer.
  pw = next_pow2(width);
  ph = next_pow2(height);
  if (pw == width && ph == height) return px;
  auto* out = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(pw) * ph, bytes));
  if (!out) return px;
  for (int y = 0; y < height; ++y)
    std::memcpy(out + static_cast<size_t>(y) * pw * bytes, px + static_cast<size_t>(y) * width * bytes,
                static_cast<size_t>(width) * bytes);
  std::free(px);
  return out;
}

// Whether the BMP reader takes the file: a damaged or unusual bitmap of
// scenery or an aircraft must fall back to the placeholder rather than end
// the program, which is what the reader does with depths it does not read.
bool bmp_is_readable(const unsigned char* bytes, long size, GLenum format)
{
  if (format != GL_ALPHA && format != GL_RGB && format != GL_RGBA) return false;
  // The fields read below end at byte 33: the depth in bytes 28 and 29, the compression in 30 to
  // 33, both little-endian.
  if (size < 34) return false;
  const int bits = bytes[28] | (bytes[29] << 8);
  const long compression = bytes[30] | (bytes[31] << 8) | (bytes[32] << 16) | (static_cast<long>(bytes[33]) << 24);
  return bits == 24 && compression == 0;
}

// The three candidate files of a texture path: its extension, when it has
// one of three letters, gives way to ".dds", ".png" and ".bmp".
std::vector<std::string> candidates(const std::string& path, bool prefer_dds)
{
  // "sky/a.bmp" becomes "sky/a", while "a.jpeg" keeps its whole name and is tried as "a.jpeg.png".
  // The caller takes the first file that exists, so the order is the preference.
  std::string base = path;
  if (base.size() > 4 && base[base.size() - 4] == '.') base.resize(base.size() - 4);
  if (prefer_dds) return {base + ".dds", base + ".png", base + ".bmp"};
  return {base + ".png", base + ".dds", base + ".bmp"};
}

}  // namespace

// Starts from the manager's scale, lets the flags change it, caps it by wanted, and then fits it
// to the picture and the hardware. The later limits win, so even flag_full_res cannot pass wanted
// or the hardware size.
float TEX_obj::get_scale(float wanted, int width, int height)
{
  float s = tman.scale_rat();
  // Each step is clamped to 1, so doubling and halving together need not cancel: 0.75 becomes 1,
  // then 0.5.
  if (tex_flags & flag_double_res) s = std::clamp(2.0f * s, 0.0f, 1.0f);
  if (tex_flags & flag_half_res) s = std::clamp(s / 2.0f, 0.0f, 1.0f);
  if (tex_flags & flag_full_res) s = 1.0f;
  s = std::min(s, wanted);
  // Keeps at least one texel on each side: a 1024 x 4 picture cannot go below a scale of 0.25.
  if (width > 0 && s < 1.0f / width) s = 1.0f / width;
  if (height > 0 && s < 1.0f / height) s = 1.0f / height;
  // Halving keeps power-of-two sides powers of two: 2048 on hardware limited to 1024 loads at 0.5.
  // A limit of 0 counts as unknown and skips the loop.
  const int hw = glExt.max_texture_size;
  while (hw > 0 && (s * width > hw || s * height > hw)) s /= 2.0f;
  dx_vis = static_cast<int>(s * width);
  dy_vis = static_cast<int>(s * height);
  for (int v : {width, height, dx_vis, dy_vis})
    if (v < 1 || v > largest_picture)
      MACIBM_alert(0, "Trying to create a texture either less than 1 or greater than 2048!", path, "value:",
                   value_text(v), t_crash);
  return s;
}

int TEX_obj::fall_back()
{
  // The 2 x 2 size is nominal, as nothing is uploaded. The vram of 0 is what makes bind choose the
  // placeholder although the texture is marked loaded.
  dx_vis = dy_vis = dx_tot = dy_tot = 2;
  vram = 0;
  mode = GL_RGB;
  mark_loaded();
  switch (fail_mode) {
    // Returns before the warning below, so a quiet texture leaves no trace in the log.
    case tex_fail_quiet: return 0;
    case tex_fail_scene: tman.got_scene_load_fail(); break;
    case tex_fail_plane: tman.got_plane_load_fail(); break;
    case tex_fail_instl: tman.got_instl_load_fail(); break;
    case tex_fail_fatal:
      MACIBM_alert(0, "Trying to load a texture that you do not have!",
                   "This smacks of a mis-installed copy of Zarvex!",
                   "Please get a new download from the Zarvex web site. The missing file is:", path, t_exit);
      break;
  }
  xer_write("WARNING: we are missing the texture: " + path + ".\n");
  return 0;
}

// Gets the pixels from memory or a file, brings them to size, derives the internal format from
// flags and settings, uploads, and puts the name in place last. The failing returns all come
// before the first OpenGL call here, so a failed reload leaves the existing name alone.
int TEX_obj::load()
{
  if (tex_flags < 0 || tex_flags > flags_max)
    MACIBM_alert(0, "Trying to bind an invalid filter type!", path, "value:", value_text(tex_flags), t_crash);
  if ((tex_flags & 0xF) == 0)
    MACIBM_alert(0, "BAD color enum for tman - see tman for valid colors!  We cannot pass 0.", "", "", "",
                 t_crash);
  const colour_code code = code_of(tex_flags);
  TEX_image_desc desc;
  desc.format = code.format;

  // Pixels this load owns and frees; the scratch buffer never is.
  unsigned char* pixels = nullptr;
  bool owned = false;

  if (!from_file) {
    const int hw = glExt.max_texture_size > 0 ? glExt.max_texture_size : largest_picture;
    for (int v : {dx_vis, dy_vis})
      if (v < 1 || v > hw)
        MACIBM_alert(0, "Trying to create a texture either less than 1 or greater than the hw size!", path,
                     "value:", value_text(v), t_crash);
    pixels = mem_buf;
    if (mem_buf && mem_buf != scratch_array) {
      owned = true;
      // Ownership moves to this load, which frees the pixels at the end; clearing mem_buf keeps
      // the destructor from freeing them again. Until change_mem supplies new ones, another load
      // has no pixels to upload.
      mem_buf = nullptr;
    }
    desc.width = dx_vis;
    desc.height = dy_vis;
  } else {
    std::string file = path;
    float wanted = 1.0f;
    // The evaluator changes local copies, so path stays as set and each load asks afresh.
    if (TEX_evaluator* e = evaluator.load()) e->recompute(file, wanted);
    const bool prefer_dds = glExt.tex_comp_avail && !(tex_flags & flag_no_compress) && reno.comp_texes;
    std::string probe = file;
    // A resource path is used as it stands. For other paths the first existing candidate replaces
    // the name, and with none the original name is tried.
    if (!UTL_path_is_resource(probe)) {
      for (const std::string& c : candidates(file, prefer_dds))
        if (file_exists(c)) {
          file = c;
          break;
        }
    }
    xmap_class scanner(file);
    const unsigned char* dds_pixels = nullptr;
    normal_mode = normal_mode_default;
    int ok = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(scanner.begin);
    const long size = scanner.begin ? static_cast<long>(scanner.end - scanner.begin) : 0;
    // The PNG signature test reads 8 bytes, so shorter files go straight to the fallback, as does
    // a scanner without data.
    if (size > 7) {
      // DDS containers are not read yet: they fall back like any file the
      // readers do not know.
      const int gamma = (tex_flags & flag_no_gamma) ? 0 : 1;
      if (std::memcmp(bytes, "DDS ", 4) == 0) {
        const unsigned char* file_pixels = nullptr;
        float file_gamma = 0.0f;
        // Only a file with its mipmap chain is taken: levels are skipped,
        // never rebuilt, to reach the wanted resolution.
        ok = TEX_load_dds(file, scanner, file_pixels, desc, file_gamma) && desc.mipmapped;
        if (ok) dds_pixels = file_pixels;
      } else if (bytes[0] == 'B' && bytes[1] == 'M') {
        if (bmp_is_readable(bytes, size, code.format))
          ok = TEX_load_bmp(file, scanner, pixels, code.format, 0, 0, desc);
      } else if (std::memcmp(bytes, png_signature, sizeof png_signature) == 0) {
        ok = TEX_load_png(file, scanner, pixels, code.format, 0, 0, code.alpha, gamma, desc, &normal_mode);
      }
    }
    // Follows the pointer rather than ok, since a reader that failed may still have left a buffer
    // to free.
    owned = pixels != nullptr;
    if (ok && (desc.width > largest_picture || desc.height > largest_picture)) {
      for (int v : {desc.width, desc.height})
        if (v > largest_picture) MACIBM_alert(0, "Too large a texture!", "I can't load this!", "", file, t_warn);
      ok = 0;
    }
    if (!ok) {
      if (owned) std::free(pixels);
      return fall_back();
    }
    const float s = get_scale(wanted, desc.width, desc.height);
    // k is the number of source texels per loaded texel along a side: a scale of 0.25 gives 4.
    float k = 1.0f / s;
    if (dds_pixels) {
      if (!is_pow2(desc.width) || !is_pow2(desc.height))
        MACIBM_alert(0, "Error: the texture", path, "is DDS but its size is not power of 2.", "", t_exit);
      // Each round steps over one stored level. With k at 4, a 1024 x 1024 file passes its 1024
      // and 512 levels and starts at 256, where k is 1.
      while (k > 1.0f && (desc.width > 1 || desc.height > 1)) {
        TEX_image_desc level = desc;
        // Makes the size that of this level alone; desc keeps its own mark, so the size computed
        // after the loop covers the whole remaining chain.
        level.mipmapped = 0;
        dds_pixels += TEX_bytes_needed_for_image(level);
        desc.width = std::max(1, desc.width / 2);
        desc.height = std::max(1, desc.height / 2);
        k /= 2.0f;
      }
      const size_t chain = TEX_bytes_needed_for_image(desc);
      // dds_pixels is read-only, so the chain is copied into a buffer of its own before TEX_flip_y
      // gets it.
      pixels = static_cast<unsigned char*>(std::malloc(chain));
      if (!pixels) return fall_back();
      owned = true;
      std::memcpy(pixels, dds_pixels, chain);
      // The file's gamma is taken as it is: no ramp is applied here.
      if (TEX_flip_y(desc, pixels, nullptr) && desc.format == GL_COMPRESSED_RGB_S3TC_DXT1_EXT)
        desc.format = GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
      desc.width = dx_vis;
      desc.height = dy_vis;
    } else {
    if ((!is_pow2(desc.width) || !is_pow2(desc.height)) && !(tex_flags & flags_npot_quiet))
      xer_write("WARNING: texture " + path + " has a size that is not a power of 2; it may not render correctly.\n");
    const int bytes_pp = channels_of(desc.format);
    int pw = 0, ph = 0;
    // Padding comes before shrinking, so the sides divide evenly by a power-of-two factor. dx_vis
    // and dy_vis still describe the picture without padding: 300 x 200 at 0.5 is visible as 150 x
    // 100 inside a 256 x 128 texture.
    pixels = pad_to_pow2(pixels, desc.width, desc.height, bytes_pp, pw, ph);
    desc.width = pw;
    desc.height = ph;
    desc.row_pad = 0;
    if (k != 1.0f) {
      const int d = static_cast<int>(k);
      // Capping the factor by each side keeps a thin picture at least one texel wide and high: 256
      // x 2 with a factor of 4 becomes 64 x 1.
      const int fx = std::min(d, desc.width), fy = std::min(d, desc.height);
      shrink_in_place(pixels, desc.width, desc.height, bytes_pp, fx, fy);
      desc.width /= fx;
      desc.height /= fy;
    }
    }
  }

  // Upload.
  if (desc.format == GL_RGBA && from_file && !desc.mipmapped && pixels) TEX_clean_edge(desc, pixels);
  if (pixels && (tex_flags & flag_gradient)) TEX_make_gradient(pixels, desc, 1.0f);
  const bool mipmapped = (tex_flags & flag_mipmap) != 0;
  // flag_aniso_1 overrides the setting, and flag_aniso_4 then raises the result to at least 4, so
  // with both flags 4 wins. The hardware limit is applied further down.
  int aniso = (tex_flags & flag_aniso_1) ? 1 : reno.aniso_filter;
  if (tex_flags & flag_aniso_4) aniso = std::max(aniso, 4);
  // The BGR order matters only for the pixels handed over, so desc.format keeps it while the
  // stored format uses the plain name.
  GLenum base = desc.format == GL_BGRA ? GL_RGBA : desc.format == GL_BGR ? GL_RGB : desc.format;
  if (tex_flags & flag_float16) {
    switch (base) {
      case GL_RGB: base = GL_RGB16F_ARB; break;
      case GL_RGBA: base = GL_RGBA16F_ARB; break;
      case GL_RED: base = GL_R16F; break;
      case GL_ALPHA: base = GL_ALPHA16F_ARB; break;
      case GL_RG: base = GL_RG16F; break;
      default: break;
    }
  }
  GLenum internal = base;
  // A format already turned into a float one no longer matches these, so flag_float16 wins over
  // flag_int16. OpenGL takes integer textures only with an _INTEGER pixel format, hence the change
  // to desc.format too.
  if ((tex_flags & flag_int16) &&
      (base == GL_RGB || base == GL_RGBA || base == GL_RED || base == GL_ALPHA || base == GL_RG)) {
    switch (base) {
      case GL_RGB: internal = GL_RGB16I; desc.format = GL_RGB_INTEGER; break;
      case GL_RGBA: internal = GL_RGBA16I; desc.format = GL_RGBA_INTEGER; break;
      case GL_RED: internal = GL_R16I; desc.format = GL_RED_INTEGER; break;
      case GL_ALPHA: internal = GL_ALPHA16I_EXT; desc.format = GL_ALPHA_INTEGER_EXT; break;
      default: internal = GL_RG16I; desc.format = GL_RG_INTEGER; break;
    }
  } else if (base == GL_DEPTH_COMPONENT) {
    internal = GL_DEPTH_COMPONENT24;
  }
  // The four S3TC formats have consecutive values, so a range test covers them all.
  const bool compressed_data = desc.format >= GL_COMPRESSED_RGB_S3TC_DXT1_EXT &&
                               desc.format <= GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
  bool driver_compresses = false;
  // Only the plain RGB, RGBA and alpha formats are switched; float, integer, depth, red and
  // two-channel textures pass unchanged, and comparing with the former value tells whether the
  // driver has to compress.
  if (!compressed_data && glExt.tex_comp_avail && !(tex_flags & flag_no_compress) && reno.comp_texes) {
    const GLenum was = internal;
    if (internal == GL_RGB) internal = GL_COMPRESSED_RGB;
    if (internal == GL_RGBA) internal = GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    if (internal == GL_ALPHA) internal = GL_COMPRESSED_ALPHA;
    driver_compresses = internal != was;
  }
  // Comes after the compression choice, so it affects only textures still in plain GL_RGB or
  // GL_RGBA.
  if (tex_flags & flag_sized8) {
    if (internal == GL_RGB) internal = GL_RGB8;
    if (internal == GL_RGBA) internal = GL_RGBA8;
  }
  const bool on_main = on_main_thread();
  // Where the driver does not build the levels, the upload loop below makes them itself.
  const bool hw_mip = mipmapped && glExt.automini_avail && !driver_compresses && !(tex_flags & flag_sized8);
  // Storage can be reused only if size and format are unchanged and level 0 is the only one to
  // send. Off the main thread a reload gets a fresh name without storage, so it never qualifies.
  // This must be worked out before dx_tot, dy_tot and mode take their new values below.
  const bool sub_image = loaded.load() == 1 && on_main && mode == desc.format && dx_tot == desc.width &&
                         dy_tot == desc.height && (!mipmapped || hw_mip) && glExt.subtex_avail;
  dx_tot = desc.width;
  dy_tot = desc.height;
  mode = desc.format;
  {
    const long texels = static_cast<long>(desc.width) * desc.height;
    long bytes = texels * eighths_per_texel(internal, channels_of(desc.format) * ((tex_flags & flag_float16) ? 2 : 1)) / 8;
    // The smaller levels add a quarter, a sixteenth and so on, about a third in all: 256 x 256 at
    // 4 bytes is 262144 bytes, or 349525 with mipmaps.
    if (mipmapped) bytes = bytes * 4 / 3;
    vram = static_cast<int>(bytes);
  }

  unsigned name = gl_id.load();
  if (name == 0) {
    glGenTextures(1, &name);
    // Storing the name this early is harmless to a first load, because bind keeps to the
    // placeholder until mark_loaded.
    gl_id.store(name);
  } else if (!on_main) {
    // The main thread goes on drawing the old name until this one is ready.
    glGenTextures(1, &name);
  }
  // The bind cache belongs to the main thread, so a worker binds directly in its own context and
  // leaves the cache untouched.
  if (on_main)
    TEX_bind_ref(static_cast<int>(name), 0, 0, target);
  else
    glBindTexture(target, name);

  const GLenum type = (tex_flags & flag_float16) ? GL_FLOAT : GL_UNSIGNED_BYTE;
  // Rows are packed. With OpenGL's default alignment of 4, a GL_RGB row 2 texels wide would be
  // read as 8 bytes instead of 6.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (target == GL_TEXTURE_3D) {
    glTexImage3D(GL_TEXTURE_3D, 0, static_cast<GLint>(internal), 64, 32, 8, 0, desc.format, type, pixels);
  } else {
    int w = desc.width, h = desc.height;
    const int bytes_pp = channels_of(desc.format) * ((tex_flags & flag_float16) ? 4 : 1);
    unsigned char* data = pixels;
    // Level 0 always goes up. Further levels come from the file's chain, from the driver, or from
    // halving the buffer here: 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x 1. OpenGL treats a
    // mipmapped texture as incomplete if the chain stops short of 1 x 1.
    for (int level = 0;; ++level) {
      TEX_image_desc level_desc{desc.format, w, h, 0, 0};
      const size_t level_size = TEX_bytes_needed_for_image(level_desc);
      // Has to be on before level 0 is sent, because the driver builds the other levels when that
      // level changes.
      if (hw_mip) glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 1);
      if (compressed_data) {
        if (glExt.glCompressedTexImage2DARB)
          glExt.glCompressedTexImage2DARB(GL_TEXTURE_2D, level, desc.format, w, h, 0,
                                          static_cast<GLsizei>(level_size), data);
      } else if (sub_image) {
        if (data) glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, desc.format, type, data);
      } else {
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(internal), w, h, 0, desc.format, type, data);
      }
      if (w == 1 && h == 1) break;
      if (desc.mipmapped && mipmapped) {
        // The file carries the chain: the next level follows this one.
        if (data) data += level_size;
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        continue;
      }
      // A file with a chain but without flag_mipmap also stops here, with just its first level
      // used.
      if (!mipmapped || hw_mip || desc.mipmapped) break;
      const int fx = w >= 2 ? 2 : 1, fy = h >= 2 ? 2 : 1;
      // Overwrites the level just sent, which OpenGL has already copied. Afterwards the buffer,
      // the scratch buffer included, no longer holds the full picture.
      if (data && type == GL_UNSIGNED_BYTE) shrink_in_place(data, w, h, bytes_pp, fx, fy);
      w /= fx;
      h /= fy;
    }
  }
  // The driver decides how it compresses, so its reported size replaces the estimate; if it did
  // not compress, the estimate stands.
  if (driver_compresses) {
    GLint compressed = 0, size = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
    if (compressed) {
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
      vram = static_cast<int>(size * (mipmapped ? 1.33 : 1.0));
    }
  }
  const GLint clamp = glExt.tex_clamp_avail ? GL_CLAMP_TO_EDGE : GL_CLAMP;
  const bool clamp_st = (tex_flags & flag_clamp) != 0;
  glTexParameteri(target, GL_TEXTURE_WRAP_S, (clamp_st || (tex_flags & flag_clamp_s)) ? clamp : GL_REPEAT);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, clamp_st ? clamp : GL_REPEAT);
  if (target == GL_TEXTURE_3D) glTexParameteri(target, GL_TEXTURE_WRAP_R, clamp_st ? clamp : GL_REPEAT);
  if (glExt.aniso_avail) {
    float a = static_cast<float>(static_cast<int>(std::min(static_cast<float>(aniso), reno.max_aniso)));
    // OpenGL rejects an anisotropy below 1, so a setting of 0 becomes 1.
    if (a == 0.0f || APP_tex_plain_anisotropy()) a = 1.0f;
    glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, a);
  }
  // With flag_nearest only level 0 is sampled, even if the texture has mipmaps.
  if (tex_flags & flag_nearest) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  } else {
    // OpenGL's default minifying filter expects mipmaps, so a texture without them needs GL_LINEAR
    // set explicitly to be complete.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  // base still says GL_DEPTH_COMPONENT though internal became the 24-bit format. Sampling then
  // returns the result of comparing the r coordinate with the stored depth, as shadow maps need.
  if (base == GL_DEPTH_COMPONENT) {
    glTexParameteri(target, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);
    glTexParameteri(target, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  }
  if (!on_main) glBindTexture(target, 0);
  // Submits the upload before the name is published below, so that another context sharing it does
  // not wait on commands still held back here.
  glFlush();

  // The names differ only after a reload off the main thread. The exchange shows the new image
  // first, and only then is the old name given up, so bind never picks a name already handed over.
  if (name != gl_id.load()) {
    const unsigned old = gl_id.exchange(name);
    if (old != 0 && old != tex_placeholder_name) {
      if (!on_main) {
        retire_name(old);
      } else {
        glDeleteTextures(1, &old);
        TEX_reset_bind();
      }
    }
  }
  // Comes after the name and vram are set, since bind takes this flag as leave to use them.
  mark_loaded();
  if (owned) std::free(pixels);
  return 1;
}
