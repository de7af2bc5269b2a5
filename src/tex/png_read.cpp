/*
 * Decodes a PNG held in memory into a buffer whose first row is the bottom of the picture.
 * TEX_load_png sets up libpng, checks the signature and hands a png_job to decode, which picks the
 * final format, asks libpng for matching transformations, lays out the buffer and reads the rows.
 * Input comes through my_readbuf, which advances the scanner. An error in decode goes through
 * my_error back to the setjmp there; TEX_load_png then cleans up, freeing pixels only if they were
 * allocated during this call.
 */
#include <GL/gl.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "tex/image_load.h"
#include "tex/pixel_buffer.h"
#include "utl/xmap.h"
#include "world/colr.h"

namespace {

constexpr size_t png_signature_size = 8;
// The gamma assumed for a file without a gAMA chunk: made for display 1.8.
constexpr double png_default_file_gamma = 0.5555555555555556;

struct png_source {
  const std::string* path;
  xmap_class* scanner;
};

void my_readbuf(png_structp png, png_bytep out, png_size_t count)
{
  auto* src = static_cast<png_source*>(png_get_io_ptr(png));
  xmap_class& s = *src->scanner;
  // Comparing with the bytes left avoids forming a pointer past the end. png_error does not
  // return, so the copy below is not reached on a short file.
  if (s.at_end() || static_cast<size_t>(s.end - s.cur) < count) {
    png_error(png, "PNG Read Error, overran end of buffer!");
  }
  std::memcpy(out, s.cur, count);
  s.cur += count;
}

// A damaged file is reported and then not loaded: the reader's recovery
// point returns 0, and the caller falls back as for a missing file.
void my_error(png_structp png, png_const_charp message)
{
  auto* src = static_cast<png_source*>(png_get_error_ptr(png));
  MACIBM_alert(0, "PNG error!", message ? message : "", *src->path, "", t_warn);
  // libpng requires that its error handler not return; the jump lands in decode.
  png_longjmp(png, 1);
}

void my_warning(png_structp png, png_const_charp message)
{
  auto* src = static_cast<png_source*>(png_get_error_ptr(png));
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << "PNG warning! " << (message ? message : "") << ", " << *src->path << "\n";
}

png_voidp my_malloc(png_structp, png_alloc_size_t size) { return std::malloc(size); }
void my_free(png_structp, png_voidp p) { std::free(p); }

// Everything the decoder changes lives here, outside the frame that calls
// setjmp, so nothing is lost when libpng jumps back on an error.
struct png_job {
  unsigned format;
  int stride;
  int pow2;
  png_alpha_mode alpha;
  int gamma;
  TEX_image_desc* desc;
  unsigned char** pixels;
  OGL_normal_mode* normal;
  bool allocated = false;
  std::vector<png_bytep> rows;
};

bool file_has_alpha(png_structp png, png_infop info)
{
  // Transparency given by a tRNS chunk counts too, as decode expands it to a full alpha channel.
  return (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
}

unsigned apply_alpha_mode(png_alpha_mode mode, unsigned format, bool alpha, bool colour)
{
  // With png_alpha_choose a grey file becomes GL_ALPHA, but a grey file with alpha becomes
  // GL_RGBA. png_alpha_follow only switches between GL_RGB and GL_RGBA and leaves other requests
  // alone.
  switch (mode) {
    case png_alpha_follow:
      if (format == GL_RGB && alpha) return GL_RGBA;
      if (format == GL_RGBA && !alpha) return GL_RGB;
      return format;
    case png_alpha_choose:
      if (alpha) return GL_RGBA;
      return colour ? GL_RGB : GL_ALPHA;
    default:
      return format;
  }
}

bool contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

bool is_comment_key(const char* key)
{
  static constexpr char comment[] = "comment";
  // sizeof counts the terminating zero, so the key must end there as well: "Comment" matches and
  // "comments" does not. A shorter key fails at its own zero, before anything behind it is read.
  for (size_t i = 0; i < sizeof(comment); ++i) {
    const char c = key[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != comment[i]) return false;
  }
  return true;
}

OGL_normal_mode normal_hint(png_structp png, png_infop info)
{
  png_textp text = nullptr;
  int count = 0;
  // At this point libpng has read the chunks ahead of the image data, so a comment stored behind
  // the pixels is not seen.
  png_get_text(png, info, &text, &count);
  for (int i = 0; i < count; ++i) {
    if (!text[i].key || !is_comment_key(text[i].key) || !text[i].text || text[i].text_length == 0) continue;
    const std::string_view t(text[i].text, text[i].text_length);
    if (contains(t, "NORMAL_SEPARATE_ALPHA")) return normal_mode_separate_alpha;
    if (contains(t, "NORMAL_HIGH_PRECISION")) return normal_mode_high_precision;
    // The first comment with text decides, even when it names no mode; later ones are not looked
    // at.
    return normal_mode_default;
  }
  return normal_mode_default;
}

// Bytes per pixel the decoder writes for a final format; GL_RG is decoded
// as RGB and packed afterwards.
int decoded_pixel_bytes(unsigned format)
{
  if (format == GL_RG) return 3;
  return TEX_reader_pixel_bytes(format);
}

// GL_RG: keep red and green of each decoded RGB pixel. Packed rows become
// one tight run; padded rows are packed each at its own start, keeping the
// stride, so row_pad grows by one byte a pixel.
void pack_rg(unsigned char* pixels, TEX_image_desc& desc)
{
  const size_t w = static_cast<size_t>(desc.width), h = static_cast<size_t>(desc.height);
  const size_t stride = w * 3 + static_cast<size_t>(desc.row_pad);
  const size_t runs = desc.row_pad ? h : 1;
  const size_t run = desc.row_pad ? w : w * h;
  for (size_t r = 0; r < runs; ++r) {
    unsigned char* p = pixels + r * stride;
    // Going forwards works in place: the write position 2 * i never passes the read position 3 *
    // i.
    for (size_t i = 0; i < run; ++i) {
      p[2 * i] = p[3 * i];
      p[2 * i + 1] = p[3 * i + 1];
    }
  }
  // A width of 5 with row_pad 1 has a stride of 16; the packed row takes 10 bytes, so row_pad
  // becomes 1 + 5 = 6.
  if (desc.row_pad) desc.row_pad += desc.width;
}

int decode(png_structp png, png_infop info, png_job& job)
{
  if (setjmp(png_jmpbuf(png))) return 0;

  png_set_interlace_handling(png);
  // TEX_load_png has already moved the scanner past the signature, so libpng must be told not to
  // expect it.
  png_set_sig_bytes(png, static_cast<int>(png_signature_size));
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int bit_depth = png_get_bit_depth(png, info);
  const int colour_type = png_get_color_type(png, info);
  const bool alpha = file_has_alpha(png, info);
  const bool colour = (colour_type & (PNG_COLOR_MASK_COLOR | PNG_COLOR_MASK_PALETTE)) != 0;

  TEX_image_desc& desc = *job.desc;
  desc.format = job.format;
  desc.width = static_cast<int32_t>(width);
  desc.height = static_cast<int32_t>(height);
  desc.mipmapped = 0;

  // These steps bring palette, low-depth and 16-bit files to 8 bits a channel, so that one pixel
  // size per final format is enough.
  if (colour_type == PNG_COLOR_TYPE_PALETTE && bit_depth <= 8) png_set_palette_to_rgb(png);
  if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (bit_depth == 16) png_set_strip_16(png);
  if (bit_depth < 8) png_set_packing(png);

  desc.format = apply_alpha_mode(job.alpha, desc.format, alpha, colour);
  // A file without alpha gets an opaque fourth byte when GL_RGBA is wanted.
  if (desc.format == GL_RGBA && !alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  if (alpha && desc.format != GL_RGBA) png_set_strip_alpha(png);
  if (desc.format == GL_ALPHA) {
    if (colour) png_set_rgb_to_gray(png, PNG_ERROR_ACTION_NONE, -1, -1);
  } else {
    if (!colour) png_set_gray_to_rgb(png);
    if (job.gamma) {
      // png_get_gAMA leaves the variable untouched when the chunk is absent, so the default
      // stands. GL_ALPHA results get no gamma correction.
      double file_gamma = png_default_file_gamma;
      png_get_gAMA(png, info, &file_gamma);
      png_set_gamma(png, colr.gamma, file_gamma);
    }
  }

  if (job.normal) *job.normal = desc.format == GL_ALPHA ? normal_mode_alpha : normal_hint(png, info);

  const int pixel_bytes = decoded_pixel_bytes(desc.format);
  if (pixel_bytes == 0) {
    MACIBM_alert(0, "Illegal bits per pixel", "", "", "", t_crash);
    return 0;
  }
  // Must follow every transformation request: only now does png_get_rowbytes report the size of
  // the transformed rows.
  png_read_update_info(png, info);
  // The transformations must have produced exactly the caller's layout;
  // anything else would write past the rows.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * static_cast<size_t>(pixel_bytes)) return 0;

  // Noted before the layout fills in the pointer, so that a buffer owned by the caller is never
  // freed on failure.
  job.allocated = *job.pixels == nullptr;
  if (!TEX_layout_buffer(desc, *job.pixels, job.stride, job.pow2, pixel_bytes)) {
    // When the layout fails, no memory was allocated and there is nothing to free.
    job.allocated = false;
    return 0;
  }
  const size_t row_bytes = TEX_row_bytes(desc, pixel_bytes);
  job.rows.resize(height);
  // The file starts with the top row and the buffer with the bottom one: of 4 rows, file row 0
  // goes to buffer row 3.
  for (png_uint_32 j = 0; j < height; ++j) job.rows[j] = *job.pixels + (height - 1 - j) * row_bytes;
  png_read_image(png, job.rows.data());
  if (desc.format == GL_RG) pack_rg(*job.pixels, desc);
  return 1;
}

}  // namespace

int TEX_load_png(const std::string& path, xmap_class& scanner, unsigned char*& pixels, unsigned format, int stride,
                 int pow2, png_alpha_mode alpha, int gamma, TEX_image_desc& desc, OGL_normal_mode* normal)
{
  png_source source{&path, &scanner};
  png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &source, my_error, my_warning, nullptr,
                                             my_malloc, my_free);
  if (!png) {
    MACIBM_alert(0, "PING-FILE ERROR!", "!png_ptr", path, "", t_crash);
    return 0;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    MACIBM_alert(0, "PING-FILE ERROR!", "!info_ptr", path, "", t_crash);
    return 0;
  }
  // The length is tested first, so a short file is not read past its end. Something that is not a
  // PNG returns 0 without an alert.
  if (scanner.at_end() || static_cast<size_t>(scanner.end - scanner.cur) < png_signature_size ||
      png_sig_cmp(reinterpret_cast<png_const_bytep>(scanner.cur), 0, png_signature_size) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return 0;
  }
  png_set_read_fn(png, &source, my_readbuf);
  scanner.cur += png_signature_size;

  png_job job{format, stride, pow2, alpha, gamma, &desc, &pixels, normal, false, {}};
  const int result = decode(png, info, job);
  png_destroy_read_struct(&png, &info, nullptr);
  // Reached when libpng fails after the layout, for example on truncated image data. Clearing the
  // pointer keeps the caller from using or freeing it again.
  if (!result && job.allocated) {
    std::free(pixels);
    pixels = nullptr;
  }
  return result;
}
