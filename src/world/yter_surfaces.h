#pragma once
// The surface table of the terrain probe: what each surface code means for
// wheels (bumps, water, noise, dust, friction). Codes are indices into the
// table and stay valid for the whole run: records are only ever appended,
// and an appended record never moves, so readers need no lock.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

struct surface_info_t {
  float bump_freq1;  // radians per metre
  float bump_amp1;   // metres
  float bump_freq2;
  float bump_amp2;
  float bump_spare;  // stored and compared only
  std::int32_t is_wet;
  std::int32_t is_noisy;
  std::int32_t is_puffy;
  float roll_fric_mult;
  float brake_fric_mult;
  float slide_fric_mult;

  // All eleven fields by value; a NaN field matches nothing.
  bool operator==(const surface_info_t& o) const;
};

// The named surfaces, in code order.
inline constexpr int yter_named_surfaces = 13;

// Surface words of ground triangles and object hard surfaces.
inline constexpr std::uint32_t yter_surface_code_mask = 0x7fff;
inline constexpr std::uint32_t yter_surface_deck_bit = 0x8000;
inline constexpr int yter_surface_layer_shift = 16;

class yter_surface_table {
 public:
  yter_surface_table();
  yter_surface_table(const yter_surface_table&) = delete;
  yter_surface_table& operator=(const yter_surface_table&) = delete;

  // The code of an equal record, appending one when there is none. Any
  // thread; returns 0 ("__none") and logs when the table is full.
  int make_surface_code(float freq1, float amp1, float freq2, float amp2, float spare, int noisy, int puffy);
  // The code of the named surface (exact, case-sensitive), else the default.
  static int make_surface_code_from_name(const std::string& name, int default_code);
  // The code the plug-in ground override's surface type stands for.
  static int surface_code_for_plugin_type(int plugin_type);

  // Number of records; codes below it are valid.
  int size() const { return count_.load(std::memory_order_acquire); }
  // The record of a valid code; an unknown code reads as "__none".
  const surface_info_t& record(int code) const;
  // Height of the surface's bumps at the local point (x, z), metres.
  float bumps(int code, double x, double z) const;

 private:
  static constexpr int chunk_bits = 8;
  static constexpr int chunk_size = 1 << chunk_bits;
  static constexpr int max_chunks = 64;
  using chunk = std::array<surface_info_t, chunk_size>;

  const surface_info_t& at(int code) const { return (*chunks_[code >> chunk_bits])[code & (chunk_size - 1)]; }
  // Caller holds append_lock_.
  bool append(const surface_info_t& s);

  std::array<std::unique_ptr<chunk>, max_chunks> chunks_;
  std::atomic<int> count_{0};
  std::mutex append_lock_;
};
