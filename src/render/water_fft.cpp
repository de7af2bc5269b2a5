/*
 * Animates the sea as four periodic height fields of different patch sizes. Each frame the main
 * thread collects a band's finished field, swaps its front and back buffers and queues the next
 * task. That task turns the phases of a stored random spectrum, transforms it into heights, builds
 * the gradient image and posts done_sem. From queueing to that post the task owns the back buffers
 * and reads the spectrum, so collect has to come before anything that changes them. Without a
 * thread pool the same work runs inline.
 */
#include "render/water_fft.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <kiss_fft.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "render/ren_water.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "tex/image_desc.h"
#include "tex/pixel_ops.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "utl/threadpool.h"

UTL_stat g_water_noise_bias_gen_x("water/noise_bias_gen_x", stat_control, 2.0f);
UTL_stat g_water_noise_bias_gen_y("water/noise_bias_gen_y", stat_control, 1.0f);
UTL_stat g_water_wave_ratio("water/wave_ratio", stat_control, 12.0f);
UTL_stat g_water_noise_amp("water/noise_amp", stat_control, 9261.388671875f);
UTL_stat g_water_noise_dir("water/noise_dir", stat_control, 0.0f);
UTL_stat g_water_noise_speed("water/noise_speed", stat_control, 9.81f);

// Each patch is about an eighth of the one before, so the bands add ever finer waves: a cell is 78
// m wide in the first and 0.16 m in the last.
water_fft my_fft1(20000.0f, water_slot_fft_first + 0, water_slot_fft_first + 1);
water_fft my_fft2(2500.0f, water_slot_fft_first + 2, water_slot_fft_first + 3);
water_fft my_fft3(312.5f, water_slot_fft_first + 4, water_slot_fft_first + 5);
water_fft my_fft4(40.0f, water_slot_fft_first + 6, water_slot_fft_first + 7);

// The packaged multi-dimensional real plan cannot be made (its allocator
// returns null), so the transform is composed from the one-dimensional
// ones: a complex inverse down every column of the half spectrum, then a
// real inverse along every row.
struct water_ifft2 {
  // A real field has a symmetric spectrum, so cols / 2 + 1 columns describe it: 129 for 256. The
  // third argument of 1 asks for the inverse plans.
  water_ifft2(int rows, int cols)
      : rows(rows), half_cols(cols / 2 + 1), column(kiss_fft_alloc(rows, 1, nullptr, nullptr)),
        row(kiss_fftr_alloc(cols, 1, nullptr, nullptr)), in(rows), out(rows)
  {
  }
  ~water_ifft2()
  {
    kiss_fft_free(column);
    kiss_fftr_free(row);
  }
  water_ifft2(const water_ifft2&) = delete;
  water_ifft2& operator=(const water_ifft2&) = delete;

  // Transforms spec in place, then writes the rows x cols field.
  void inverse(kiss_fft_cpx* spec, float* field)
  {
    // Each column is gathered into in because kiss_fft reads its input contiguously. Columns come
    // first because the row pass turns the complex half spectrum into real numbers.
    for (int c = 0; c < half_cols; ++c) {
      for (int r = 0; r < rows; ++r) in[r] = spec[static_cast<size_t>(r) * half_cols + c];
      kiss_fft(column, in.data(), out.data());
      for (int r = 0; r < rows; ++r) spec[static_cast<size_t>(r) * half_cols + c] = out[r];
    }
    const int cols = 2 * (half_cols - 1);
    for (int r = 0; r < rows; ++r)
      kiss_fftri(row, spec + static_cast<size_t>(r) * half_cols, field + static_cast<size_t>(r) * cols);
  }

  const int rows, half_cols;
  kiss_fft_cfg column;
  kiss_fftr_cfg row;
  std::vector<kiss_fft_cpx> in, out;
};

namespace {

constexpr int tex_flags_fft = 0x812A1;
constexpr float pi = 3.14159265358979f;
constexpr float gravity = 9.81f;
constexpr float rand_scale = 4.656612873e-10f;  // 2^-31

// No real wave speed is negative, so the first step finds a difference and draws the spectrum.
float last_wind_speed = -1.0f;

// Zeroed memory from calloc, to be released with std::free as the destructor does; throws instead
// of returning null.
float* alloc_floats(size_t n)
{
  auto* p = static_cast<float*>(std::calloc(n, sizeof(float)));
  if (!p) throw std::bad_alloc();
  return p;
}

// A field not computed yet is still water.
float* alloc_still_field(size_t n)
{
  float* p = alloc_floats(n);
  // compute adds 0.5 to each height, so 0.5 is the level of flat water.
  std::fill(p, p + n, 0.5f);
  return p;
}

// Maps 0 to -1 and 2^30 to 0, taking rand to span 31 bits.
float uniform_pm1() { return 2.0f * static_cast<float>(std::rand()) * rand_scale - 1.0f; }

}  // namespace

bool water_gl_current() { return glXGetCurrentContext() != nullptr; }

water_fft* water_fft_band(int band)
{
  // A band outside 0 to 3 gets the last, 40 m one.
  static water_fft* const bands[] = {&my_fft1, &my_fft2, &my_fft3, &my_fft4};
  return bands[band >= 0 && band < 4 ? band : 3];
}

water_fft::water_fft(float patch, int slot_front, int slot_back)
    : patch_size(patch), tex_slot_front(slot_front), tex_slot_back(slot_back)
{
  UTL_semaphore_create(&done_sem, 0);
  fft_cfg = new water_ifft2(rows, size);
}

water_fft::~water_fft()
{
  // A task the pool never ran (it was shut down first) posts nothing.
  if (in_flight && !UTL_semaphore_dec(done_sem, 0) && g_threadpool) UTL_semaphore_dec(done_sem, -1);
  // Freed only after the wait above, since a running task still uses these buffers.
  std::free(height_front.load());
  std::free(height_back);
  std::free(rgb_buf);
  std::free(spectrum0);
  std::free(spectrum_t);
  std::free(omega);
  delete fft_cfg;
  UTL_semaphore_destroy(done_sem);
}

// At the default bias of 2, column 1 has the wave number 2 pi / patch_size, one wave across the
// patch.
float water_fft::kx(int c) const { return static_cast<float>(c) * g_water_noise_bias_gen_x.value * pi / patch_size; }

float water_fft::ky(int r) const { return g_water_noise_bias_gen_y.value * pi * static_cast<float>(r) / patch_size; }

void water_fft::allocate()
{
  const size_t cells = static_cast<size_t>(size) * size;
  // Counted in floats, two per complex entry: 256 x 129 x 2 = 66,048. omega needs half of that.
  const size_t spec = static_cast<size_t>(rows) * half_cols * 2;
  if (!rgb_buf) rgb_buf = alloc_floats(cells * 3);
  if (!height_front.load()) height_front.store(alloc_still_field(cells), std::memory_order_release);
  if (!height_back) height_back = alloc_still_field(cells);
  if (!spectrum0) spectrum0 = alloc_floats(spec);
  if (!spectrum_t) spectrum_t = alloc_floats(spec);
  if (!omega) omega = alloc_floats(spec / 2);
}

// Fills spectrum0 with Gaussian noise shaped by a Phillips wave spectrum. A task in flight reads
// spectrum0 and omega, so call this only after collect, as per_frame does.
void water_fft::make_spectrum(float wave_amp)
{
  allocate();
  const float ratio = g_water_wave_ratio.value;
  const float L = ratio * wave_amp;
  const float w = g_water_noise_dir.value;
  const float norm = (g_water_noise_amp.value / ratio) / static_cast<float>(size * size) / (patch_size * patch_size);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < half_cols; ++c) {
      const float x = kx(c), y = ky(r);
      float u, v, q;
      do {
        u = uniform_pm1();
        v = uniform_pm1();
        // The polar method for normal deviates: points outside the unit circle are drawn again,
        // and so is the exact centre, where the logarithm and division below would fail. u * f and
        // v * f are then two independent deviates.
        q = u * u + v * v;
      } while (q >= 1.0f || q == 0.0f);
      const float f = std::sqrt(-2.0f * std::log(q) / q);
      const float k2 = x * x + y * y;
      float P = 0.0f;
      // The entry at row 0, column 0 has no wave number and keeps P = 0, which avoids dividing by
      // zero. A wave amplitude of 0 makes L zero and the whole sea flat.
      if (k2 > 0.0f && L > 0.0f) {
        const float k = std::sqrt(k2);
        // The cosine between the wave and the noise direction; squared in P, it removes waves
        // running straight across that direction.
        const float d = (x / k) * std::cos(w) + std::sin(w) * (y / k);
        P = norm * std::exp(-1.0f / (k2 * L * L)) / (k2 * k2) * d * d;
      }
      omega[static_cast<size_t>(r) * half_cols + c] = std::sqrt(gravity * std::sqrt(k2));
      float* out = spectrum0 + (static_cast<size_t>(r) * half_cols + c) * 2;
      out[0] = u * f * 0.70710677f * std::sqrt(P);
      out[1] = v * f * 0.70710677f * std::sqrt(P);
    }
}

void water_fft::compute(float t)
{
  // Dividing means that a larger setting slows the waves; at the default, 9.81 seconds turn a
  // phase by omega radians.
  const float ts = t / g_water_noise_speed.value;
  for (int r = 0; r < rows; ++r) {
    const size_t row = static_cast<size_t>(r) * half_cols;
    // Row 0 pairs with row 255, row 1 with 254. spectrum0 is only read here, so the order of the
    // rows does not matter.
    const size_t mirror = static_cast<size_t>(rows - 1 - r) * half_cols;
    for (int c = 0; c < half_cols; ++c) {
      // h0 e^(iwt) + conj(m) e^(-iwt), written out: the library's complex
      // product checks for infinities on every call.
      const float phase = omega[row + c] * ts;
      const float co = std::cos(phase), si = std::sin(phase);
      const float* h = spectrum0 + (row + c) * 2;
      const float* m = spectrum0 + (mirror + c) * 2;
      float* out = spectrum_t + (row + c) * 2;
      out[0] = (h[0] * co - h[1] * si) + (m[0] * co - m[1] * si);
      out[1] = (h[0] * si + h[1] * co) - (m[0] * si + m[1] * co);
    }
  }
  // The cast needs kiss_fft_cpx to be a pair of floats. The transform overwrites spectrum_t, which
  // is rebuilt from spectrum0 on each call.
  fft_cfg->inverse(reinterpret_cast<kiss_fft_cpx*>(spectrum_t), height_back);
  const size_t cells = static_cast<size_t>(size) * size;
  for (size_t i = 0; i < cells; ++i) {
    height_back[i] += 0.5f;
    // The height goes into the third channel of each texel, and the gradient step then works on
    // the same buffer.
    rgb_buf[i * 3 + 2] = height_back[i];
  }
  TEX_image_desc desc;
  desc.format = GL_RGB;
  desc.width = desc.height = size;
  TEX_make_gradient(rgb_buf, desc, 1.0f);
}

void water_fft::upload()
{
  glBindTexture(GL_TEXTURE_2D, gl_tex_back);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size, size, GL_RGB, GL_FLOAT, rgb_buf);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Pushes the upload out of this context's queue, as the drawing may happen in another context
  // that shares the texture.
  glFlush();
}

int water_fft::do_it(int)
{
  compute(task_time);
  if (gl_tex_back != 0) {
    if (water_gl_current())
      upload();
    else
      upload_pending = true;
  }
  // Must stay last: once this is posted the main thread may swap the buffers and read
  // upload_pending.
  UTL_semaphore_inc(done_sem);
  return 0;
}

void water_fft::make_textures()
{
  // Without a context the names stay 0 and the next frame tries again.
  if (!water_gl_current()) return;
  scratch_dx = scratch_dy = size;
  for (auto [slot, name] : {std::pair{tex_slot_front, &gl_tex_front}, std::pair{tex_slot_back, &gl_tex_back}})
    if (*name == 0) {
      tman.load_texture(tex_fail_fatal, slot, tex_flags_fft, tex_load_now, "scratch_array-t_fft_noise");
      *name = tman.gl_name(slot);
    }
}

void water_fft::collect()
{
  if (!in_flight) return;
  // A pool without workers runs its queue only when the main thread helps.
  while (!UTL_semaphore_dec(done_sem, 0))
    if (!g_threadpool || !g_threadpool->help_a_bit()) {
      // Nothing was left to help with, so the task is taken to be running on a worker, and this
      // blocks until it posts.
      UTL_semaphore_dec(done_sem, -1);
      break;
    }
  // Has to come before the swap, while gl_tex_back still names the texture that rgb_buf was made
  // for.
  if (upload_pending && water_gl_current()) upload();
  upload_pending = false;
  float* finished = height_back;
  // Relaxed is enough, as the pointer is replaced on this thread alone. The old front becomes the
  // next task's target, so a pointer from front() must not be kept across frames.
  height_back = height_front.load(std::memory_order_relaxed);
  height_front.store(finished, std::memory_order_release);
  std::swap(tex_slot_front, tex_slot_back);
  std::swap(gl_tex_front, gl_tex_back);
  in_flight = 0;
}

void water_fft::per_frame(bool regenerate)
{
  collect();
  make_textures();
  // Tested before allocate, which would make spectrum0 non-null and hide the first use.
  if (!spectrum0) regenerate = true;
  allocate();
  if (regenerate) make_spectrum(flt.empty() ? 0.0f : flt[0].wxr.wave_amplitude);
  // The field is shown one frame later.
  task_time = xtim.total_running_time + xtim.frame_period;
  in_flight = 1;
  if (water_gl_current()) {
    // No band texture may stay bound while a worker replaces it.
    OGL_setstate(1, 16, 1, 0, 1, 1);
    for (int u = 0; u < tex_bind_units; ++u) tman.bind_ref(tman_placeholder_slot, u, tex_mode_bind_only);
  }
  // The inline call posts done_sem as well, so the next collect finds it ready at once.
  if (g_threadpool)
    g_threadpool->queue_task(this, 1);
  else
    do_it(0);
}

void REN_make_fft_water()
{
  const float speed = flt.empty() ? 0.0f : flt[0].wxr.wave_speed;
  const bool regenerate = speed != last_wind_speed;
  for (int i = 0; i < 4; ++i) water_fft_band(i)->per_frame(regenerate);
  // Stored after the loop, so all four bands act on the same decision.
  last_wind_speed = speed;
}
