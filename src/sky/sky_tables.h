#pragma once
// The colour tables of the ten condition sets, filled from their pictures
// by skyc_class::conditions_init and read by the frame update, and the
// helpers that sample them along the time axis (the sun's elevation in the
// morning and in the evening).
#include <cstdint>

#include "sky/sky_colors.h"
#include "utl/stats.h"

inline constexpr int sky_time_columns = 512;
inline constexpr int sky_dome_frames = 16;
inline constexpr int sky_dome_rows = 32;
inline constexpr int sky_dome_cols = 128;
inline constexpr int sky_puff_side = 128;

// The decode buffer's row pitch for the pictures, pixels.
inline constexpr int sky_scratch_pitch = 2048;
// Texture slots.
inline constexpr int sky_dome_tex_slot = 1000;    // + set
inline constexpr int sky_glow_tex_slot = 251;     // + set
inline constexpr int sky_refl_first_slot = 261;   // to 273
inline constexpr int sky_refl_count = 13;
inline constexpr int sky_refl_final_slot = 274;
inline constexpr int sky_puff_dir_slot = 1011;
inline constexpr int sky_puff_amb_slot = 1012;
inline constexpr int sky_amb_stripe_slot = 1010;

using sky_rgb_f = float[3];
extern float raw_sun_amb[sky_set_count][sky_time_columns][3];
extern float raw_sun_dir[sky_set_count][sky_time_columns][3];
extern float raw_sun_glare[sky_set_count][sky_time_columns][3];
extern float raw_mon_glare[sky_set_count][sky_time_columns][3];
extern float raw_wat_col[sky_set_count][sky_time_columns][3];
extern float raw_mon_amb[sky_set_count][sky_time_columns][3];
extern float raw_mon_dir[sky_set_count][sky_time_columns][3];
extern std::uint8_t raw_dome_sky_256[sky_set_count][sky_dome_frames][sky_dome_rows][sky_dome_cols][3];
extern std::uint8_t raw_puff_drk_256[sky_set_count][sky_puff_side][sky_puff_side][3];
extern std::uint8_t raw_puff_lgt_256[sky_set_count][sky_puff_side][sky_puff_side][3];

// The picture file of a set ("clean.png"), and its short name in the
// tunables ("clean"; "hazy " keeps its blank).
const char* sky_set_picture(int set);
const char* sky_set_short_name(int set);

// Ten per-set tunables and the display counter of their blend.
class sky_stat {
 public:
  // labels: eleven names, the ten sets then "final"; levels: ten defaults.
  sky_stat(const char* const* labels, const float* levels);
  ~sky_stat();
  sky_stat(const sky_stat&) = delete;
  sky_stat& operator=(const sky_stat&) = delete;

  // The sum of weight times tunable over the sets with weight above 0,
  // also shown in the "final" counter.
  float blend(const float* weights);

  float* values[sky_set_count] = {};
  float final_value = 0.0f;

 private:
  UTL_stat* stats[sky_set_count + 1] = {};
};

extern sky_stat g_amb_rat, g_dir_rat, g_ton_rat, g_ral_scat, g_mie_scat;

// Two neighbouring indices on the time axis (columns 0 to 511, or dome
// frames 0 to 15) and their weights for a sun elevation in degrees and the
// local hour of the day (morning below 12). At the ends the upper index
// may be one past the last with weight 0.
void get_time_pixels(int& lo, int& hi, float& w_lo, float& w_hi, float elevation, float local_hour);
void get_time_frames(int& lo, int& hi, float& w_lo, float& w_hi, float elevation, float local_hour);

// The RGB pixel at column x and row `row` of the decode buffer.
void get_color_sample_255(std::uint8_t out[3], int x, int row);
void get_color_sample_rat(float out[3], int x, int row);

// Decodes one set's picture from the decode buffer into its tables
// (pictures laid out at the decode pitch, bottom row first).
void sky_fill_set_tables(int set);

// Makes the textures a load left for when a GL context is current.
void sky_make_due_textures();
