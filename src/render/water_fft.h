#pragma once
// One FFT ocean band: a 256 x 256 periodic height field evolved from a
// wind-driven spectrum every frame on the worker pool, double-buffered so
// drawing and physics use the last finished field while the next one is
// computed.
#include <atomic>

#include "utl/pool_task.h"
#include "utl/semaphore.h"
#include "utl/stats.h"

// The inverse real 2-D transform of a band (rows x half_cols complex in,
// rows x size real out, unnormalised).
struct water_ifft2;

class water_fft : public UTL_pool_task {
 public:
  water_fft(float patch_size, int slot_front, int slot_back);
  // Waits for a task still in flight.
  ~water_fft() override;
  water_fft(const water_fft&) = delete;
  water_fft& operator=(const water_fft&) = delete;

  // Main thread: collects the finished field, redraws the spectrum when
  // asked (or on first use), and queues the next task at the front of the
  // pool.
  void per_frame(bool regenerate);
  // Main thread: waits for the task in flight, if any, and shows its field.
  void collect();
  // Worker: evolves the spectrum to task_time and transforms it into
  // height_back and its texture. Returns 0: the band owns itself.
  int do_it(int worker) override;
  const char* get_debug_name() override { return "async FFT"; }

  // Draws a new random spectrum for the wave amplitude (metres).
  void make_spectrum(float wave_amp);
  // Evolves the spectrum to time t (seconds) and transforms it into
  // height_back (each value + 0.5) and rgb_buf.
  void compute(float t);
  // The wave numbers of spectrum row r and column c.
  float kx(int c) const;
  float ky(int r) const;

  // The newest finished field, published with release after it was
  // written; readers on other threads load it with acquire.
  const float* front() const { return height_front.load(std::memory_order_acquire); }

  const int size = 256;
  const int half_cols = 129;
  const int rows = 256;
  std::atomic<float*> height_front{nullptr};
  float* height_back = nullptr;
  float* rgb_buf = nullptr;
  const float patch_size;
  unsigned char in_flight = 0;
  float task_time = 0.0f;
  UTL_semaphore* done_sem = nullptr;
  int tex_slot_front, tex_slot_back;
  unsigned gl_tex_front = 0, gl_tex_back = 0;
  water_ifft2* fft_cfg = nullptr;
  float* spectrum0 = nullptr;   // rows x half_cols complex (re, im)
  float* spectrum_t = nullptr;
  // Deep-water angular frequency of every spectrum entry, made with the
  // spectrum, so a frame only turns phases.
  float* omega = nullptr;

 private:
  void allocate();
  void make_textures();
  // Uploads rgb_buf into gl_tex_back on the calling thread's context.
  void upload();
  // Set by a task that ran without a GL context: the main thread uploads.
  bool upload_pending = false;
};

extern water_fft my_fft1, my_fft2, my_fft3, my_fft4;

// The four bands, band 0 first.
water_fft* water_fft_band(int band);

// Whether this thread has a GL context: textures are made and filled only
// then (workers without a loader context leave the upload to the main thread).
bool water_gl_current();

// Per-frame step of the four bands: the spectrum is redrawn when the user
// aircraft's wave speed changed since the last step.
void REN_make_fft_water();

extern UTL_stat g_water_noise_bias_gen_x;  // "water/noise_bias_gen_x"
extern UTL_stat g_water_noise_bias_gen_y;  // "water/noise_bias_gen_y"
extern UTL_stat g_water_wave_ratio;        // "water/wave_ratio"
extern UTL_stat g_water_noise_amp;         // "water/noise_amp"
extern UTL_stat g_water_noise_dir;         // "water/noise_dir"
extern UTL_stat g_water_noise_speed;       // "water/noise_speed"
