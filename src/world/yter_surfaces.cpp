/*
 * Holds the surface records and turns names, plug-in types and bump settings into codes, which are
 * indexes into the table. The constructor appends the named surfaces first, so their codes are
 * fixed; make_surface_code adds further ones behind them while the program runs. Appending happens
 * under append_lock_, whereas record and bumps take no lock and rely on the published count.
 */
#include "world/yter_surfaces.h"

#include <cmath>

#include "shell/shell_globals.h"

namespace {

// The position is the surface code and must match named_surfaces: "grass" is 4 in both. The
// plug-in table below also relies on this order.
constexpr const char* surface_names[yter_named_surfaces] = {
    "__none", "water",    "concrete", "asphalt",  "grass",    "dirt",     "gravel",
    "lakebed", "snow",    "shoulder", "blastpad", "__ground", "__object",
};

// freq1, amp1, freq2, amp2, spare, wet, noisy, puffy, roll, brake, slide
constexpr surface_info_t named_surfaces[yter_named_surfaces] = {
    {1.0f, 0.02f, 4.0f, 0.025f, 0.0f, 0, 1, 1, 1.0f, 1.0f, 1.0f},     // __none
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1, 0, 0, 1.0f, 1.0f, 1.0f},        // water
    {0.1f, 0.01f, 1.0f, 0.001f, 0.05f, 0, 0, 0, 1.0f, 1.0f, 1.0f},    // concrete
    {0.1f, 0.02f, 1.0f, 0.002f, 0.05f, 0, 0, 0, 1.0f, 1.0f, 1.0f},    // asphalt
    {0.2f, 0.02f, 1.0f, 0.003f, 0.0f, 0, 1, 0, 2.0f, 0.5f, 0.5f},     // grass
    {0.3f, 0.03f, 2.0f, 0.004f, 0.0f, 0, 1, 1, 4.0f, 0.5f, 2.0f},     // dirt
    {0.4f, 0.03f, 4.0f, 0.005f, 0.0f, 0, 1, 0, 4.0f, 0.5f, 2.0f},     // gravel
    {0.1f, 0.01f, 1.0f, 0.001f, 0.05f, 0, 0, 0, 1.0f, 0.5f, 1.0f},    // lakebed
    {0.2f, 0.03f, 2.0f, 0.002f, 0.0f, 0, 0, 1, 2.0f, 0.1f, 1.0f},     // snow
    {0.1f, 0.02f, 2.0f, 0.004f, 0.0f, 0, 0, 0, 1.0f, 1.0f, 1.0f},     // shoulder
    {0.1f, 0.02f, 2.0f, 0.004f, 0.0f, 0, 0, 0, 1.0f, 1.0f, 1.0f},     // blastpad
    {1.0f, 0.02f, 4.0f, 0.025f, 0.0f, 0, 1, 0, 4.0f, 0.5f, 2.0f},     // __ground
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 1.0f, 1.0f, 1.0f},        // __object
};

// Bumpy ground of a terrain definition.
constexpr float made_roll_mult = 4.0f;
// Together with the roll factor of 4, the same friction as the dirt, gravel and "__ground"
// records.
constexpr float made_brake_mult = 0.5f;
constexpr float made_slide_mult = 2.0f;

// Surfaces a plug-in names when it overrides the ground.
struct plugin_surface {
  int type, code;
};
// Pairs of plug-in type and surface code: 162 gives 4, "grass", and 171 gives 1, "water".
constexpr plugin_surface plugin_surfaces[] = {
    {160, 3}, {165, 3}, {169, 3}, {161, 2}, {166, 2}, {170, 2}, {162, 4},
    {167, 4}, {163, 5}, {168, 5}, {164, 6}, {171, 1}, {172, 1},
};
constexpr int plugin_surface_fallback = 11;  // "__ground"

}  // namespace

bool surface_info_t::operator==(const surface_info_t& o) const
{
  // Floats are compared exactly, so settings that differ in the last bit count as two surfaces.
  return bump_freq1 == o.bump_freq1 && bump_amp1 == o.bump_amp1 && bump_freq2 == o.bump_freq2 &&
         bump_amp2 == o.bump_amp2 && bump_spare == o.bump_spare && is_wet == o.is_wet && is_noisy == o.is_noisy &&
         is_puffy == o.is_puffy && roll_fric_mult == o.roll_fric_mult && brake_fric_mult == o.brake_fric_mult &&
         slide_fric_mult == o.slide_fric_mult;
}

yter_surface_table::yter_surface_table()
{
  // append expects the caller to hold this lock.
  std::lock_guard<std::mutex> hold(append_lock_);
  for (const surface_info_t& s : named_surfaces) append(s);
}

// Stores the record at the current count, which becomes its code. Returns false, with the table
// unchanged, when the chunks are used up.
bool yter_surface_table::append(const surface_info_t& s)
{
  const int code = count_.load(std::memory_order_relaxed);
  // The high bits of the code choose the chunk and the low bits the place in it. A chunk is
  // created when its first record arrives and is not moved later, so references to older records
  // stay good while the table grows.
  const int c = code >> chunk_bits;
  if (c >= max_chunks) return false;
  if (!chunks_[c]) chunks_[c] = std::make_unique<chunk>();
  (*chunks_[c])[code & (chunk_size - 1)] = s;
  // Readers see the record whole once they see the count that covers it.
  count_.store(code + 1, std::memory_order_release);
  return true;
}

// Returns the code of an equal record if there is one, else adds it. Surfaces made here are never
// wet.
int yter_surface_table::make_surface_code(float freq1, float amp1, float freq2, float amp2, float spare, int noisy,
                                          int puffy)
{
  const surface_info_t want{freq1, amp1,  freq2,          amp2,            spare,          0,
                            noisy, puffy, made_roll_mult, made_brake_mult, made_slide_mult};
  // Held over both search and append, so two threads asking for the same surface cannot each add
  // it.
  std::lock_guard<std::mutex> hold(append_lock_);
  // Also the code a new record will get, as append writes at this index.
  const int n = count_.load(std::memory_order_relaxed);
  for (int code = 0; code < n; ++code)
    if (at(code) == want) return code;
  if (!append(want)) {
    xer_write("The surface table is full: a bumpy surface reads as \"__none\".\n");
    return 0;
  }
  return n;
}

// Matches the fixed names exactly, including case. Surfaces from make_surface_code have no name
// and cannot be found here.
int yter_surface_table::make_surface_code_from_name(const std::string& name, int default_code)
{
  if (name.empty()) return default_code;
  for (int code = 0; code < yter_named_surfaces; ++code)
    if (name == surface_names[code]) return code;
  return default_code;
}

int yter_surface_table::surface_code_for_plugin_type(int plugin_type)
{
  for (const plugin_surface& p : plugin_surfaces)
    if (p.type == plugin_type) return p.code;
  return plugin_surface_fallback;
}

const surface_info_t& yter_surface_table::record(int code) const
{
  // Codes outside the table read as record 0, so callers need not check theirs.
  if (code < 0 || code >= size()) code = 0;
  return at(code);
}

// Adds two waves, each a sine along x plus a cosine along z, so the same place gives the same
// height every time. The sum stays within twice the added amplitudes: for "__none", 2 * (0.02 +
// 0.025) = 0.09 either way, and at (0, 0) it is 0.045.
float yter_surface_table::bumps(int code, double x, double z) const
{
  const surface_info_t& s = record(code);
  const float fx = static_cast<float>(x);
  const float fz = static_cast<float>(z);
  float h = 0.0f;
  // Skipping a zero amplitude saves the sine and cosine; water, with both at zero, stays flat.
  if (s.bump_amp1 != 0.0f) h += s.bump_amp1 * (std::sin(fx * s.bump_freq1) + std::cos(fz * s.bump_freq1));
  if (s.bump_amp2 != 0.0f) h += s.bump_amp2 * (std::sin(fx * s.bump_freq2) + std::cos(fz * s.bump_freq2));
  return h;
}
