/*
 * Holds the colour tables of all condition sets and the rules for reading them. Filling a set
 * copies pixels from the shared decode buffer, so the set's picture must lie there at the fixed
 * pitch first. Afterwards a sun or moon elevation and the local hour are turned into two
 * neighbouring indices and their shares, with which callers read the tables. Beside the pictures,
 * five groups of tunable numbers give one level per set, and blend mixes them by the same set
 * weights as the colours.
 */
#include "sky/sky_tables.h"

#include <cmath>

#include "shell/shell_globals.h"

// The float tables hold 0 to 1 and are indexed by set, time column and channel; the byte tables
// below keep the picture's 0 to 255.
float raw_sun_amb[sky_set_count][sky_time_columns][3];
float raw_sun_dir[sky_set_count][sky_time_columns][3];
float raw_sun_glare[sky_set_count][sky_time_columns][3];
float raw_mon_glare[sky_set_count][sky_time_columns][3];
float raw_wat_col[sky_set_count][sky_time_columns][3];
float raw_mon_amb[sky_set_count][sky_time_columns][3];
float raw_mon_dir[sky_set_count][sky_time_columns][3];
std::uint8_t raw_dome_sky_256[sky_set_count][sky_dome_frames][sky_dome_rows][sky_dome_cols][3];
std::uint8_t raw_puff_drk_256[sky_set_count][sky_puff_side][sky_puff_side][3];
std::uint8_t raw_puff_lgt_256[sky_set_count][sky_puff_side][sky_puff_side][3];

namespace {

struct set_names {
  const char* picture;
  const char* short_name;
};
// Indexed by set number, as are the level lists below, so all of them must keep the same order.
constexpr set_names names[sky_set_count] = {
    {"socked.png", "sockd"}, {"foggy.png", "foggy"}, {"hazy.png", "hazy "},   {"clean.png", "clean"},
    {"mount.png", "mount"},  {"hialt.png", "hialt"}, {"orbit.png", "orbit"}, {"ocast.png", "ocast"},
    {"stratus.png", "strat"}, {"snowy.png", "snowy"},
};

// Picture layout: the time axis starts at this row, the columns of the
// per-time colours.
constexpr int time_first_row = 128;
// Picture x of each colour's column. The moon's direct light has no column of its own and is read
// from the ambient one.
constexpr int col_sun_amb = 131, col_sun_dir = 136, col_sun_glare = 141, col_mon_glare = 146, col_wat = 151,
              col_mon_amb = 166;

// The tunable names: prefix + short name, and prefix + "final".
struct label_set {
  // ptr points into the object's own text, so a copy would still refer to the original's buffers.
  // The limits of 40 and 47 characters leave room for the closing zero.
  char text[sky_set_count + 1][48];
  const char* ptr[sky_set_count + 1];
  explicit label_set(const char* prefix)
  {
    for (int s = 0; s <= sky_set_count; ++s) {
      const char* tail = s < sky_set_count ? names[s].short_name : "final";
      int n = 0;
      for (const char* p = prefix; *p && n < 40; ++p) text[s][n++] = *p;
      for (const char* p = tail; *p && n < 47; ++p) text[s][n++] = *p;
      text[s][n] = '\0';
      ptr[s] = text[s];
    }
  }
};

// Defined ahead of the sky_stat objects because these read the labels while being constructed, and
// objects in one source file are constructed in order of definition.
const label_set amb_labels("skyc/ambient_ratio_"), dir_labels("skyc/direct_ratio_"),
    ton_labels("skyc/tone_ratio_"), ral_labels("skyc/raleigh_scattering_"), mie_labels("skyc/mie_scattering_");
constexpr float amb_levels[] = {0.8f, 0.6f, 0.5f, 0.35f, 0.35f, 0.35f, 0.35f, 0.9f, 0.9f, 0.9f};
constexpr float dir_levels[] = {0.8f, 0.9f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.9f, 0.9f};
constexpr float ton_levels[] = {1.0f, 1.0f, 1.5f, 2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.5f};
constexpr float ral_levels[] = {0.02f, 0.05f, 0.09f, 0.12f, 0.12f, 0.12f, 0.12f, 0.05f, 0.05f, 0.05f};
constexpr float mie_levels[] = {10.0f, 5.0f, 2.0f, 1.0f, 0.1f, 0.1f, 0.1f, 1.0f, 1.0f, 1.5f};

// Splits a position into its neighbours: 3.25 gives 3 and 4 with shares 0.75 and 0.25. A whole
// number puts all weight on lo, so hi may lie one past the end.
void pair_on_axis(int& lo, int& hi, float& w_lo, float& w_hi, float pos)
{
  lo = static_cast<int>(std::floor(pos));
  hi = lo + 1;
  w_hi = pos - static_cast<float>(lo);
  w_lo = 1.0f - w_hi;
}

// The shared sampling rule: scale per degree, the last morning index, the
// full-day pair (day, day + 1) and the last evening index.
void time_sample(int& lo, int& hi, float& w_lo, float& w_hi, float elevation, float local_hour, float per_deg,
                 float morning_end, int day, float evening_end)
{
  // The axis begins with the sun or moon 8 degrees below the horizon.
  const float x = elevation + 8.0f;
  const float full_day = static_cast<float>(day) + 0.5f;
  if (local_hour < 12.0f) {
    const float m = std::fmin(std::fmax(per_deg * x, 0.0f), morning_end);
    // Once past the middle of the day pair, the sample stays there at half and half however high
    // the sun climbs. For the columns that is 255.5, reached just under 8 degrees.
    if (!(m < full_day)) {
      lo = day, hi = day + 1, w_lo = w_hi = 0.5f;
      return;
    }
    pair_on_axis(lo, hi, w_lo, w_hi, m);
    return;
  }
  // The evening runs the axis backwards, mirroring the morning: at 0 degrees the morning column is
  // 128 and the evening one 511 - 128 = 383. A high sun is held at the day pair, which both halves
  // share.
  const float v = std::fmin(std::fmax(evening_end - per_deg * x, static_cast<float>(day)), evening_end);
  if (!(v > full_day)) {
    lo = day, hi = day + 1, w_lo = w_hi = 0.5f;
    return;
  }
  pair_on_axis(lo, hi, w_lo, w_hi, v);
}

}  // namespace

sky_stat g_amb_rat(amb_labels.ptr, amb_levels);
sky_stat g_dir_rat(dir_labels.ptr, dir_levels);
sky_stat g_ton_rat(ton_labels.ptr, ton_levels);
sky_stat g_ral_scat(ral_labels.ptr, ral_levels);
sky_stat g_mie_scat(mie_labels.ptr, mie_levels);

const char* sky_set_picture(int set) { return names[set].picture; }
const char* sky_set_short_name(int set) { return names[set].short_name; }

// Keeps a pointer to each counter's live value, so a level changed at run time takes effect at the
// next blend. The last counter is bound to final_value and shows the result.
sky_stat::sky_stat(const char* const* labels, const float* levels)
{
  for (int s = 0; s < sky_set_count; ++s) {
    stats[s] = new UTL_stat(labels[s], stat_control, levels[s]);
    values[s] = &stats[s]->value;
  }
  stats[sky_set_count] = new UTL_stat(&final_value, labels[sky_set_count], stat_total);
}

// The counters stay registered for the life of the process: the registry
// keeps pointers to them and is walked up to the end.
sky_stat::~sky_stat() = default;

// A weighted sum without normalising, so it is an average only if the weights add up to 1. For the
// tone, half foggy and half hazy gives 0.5 * 1.0 + 0.5 * 1.5 = 1.25.
float sky_stat::blend(const float* weights)
{
  float sum = 0.0f;
  for (int s = 0; s < sky_set_count; ++s)
    if (weights[s] > 0.0f) sum += weights[s] * *values[s];
  final_value = sum;
  return sum;
}

void get_time_pixels(int& lo, int& hi, float& w_lo, float& w_hi, float elevation, float local_hour)
{
  // Sixteen columns per degree, with the day pair at 255 and 256.
  time_sample(lo, hi, w_lo, w_hi, elevation, local_hour, 16.0f, 256.0f, 255, 511.0f);
}

void get_time_frames(int& lo, int& hi, float& w_lo, float& w_hi, float elevation, float local_hour)
{
  // One frame per two degrees, with the day pair at 7 and 8; 0 degrees is frame 4 in the morning
  // and 11 in the evening.
  time_sample(lo, hi, w_lo, w_hi, elevation, local_hour, 0.5f, 8.0f, 7, 15.0f);
}

void get_color_sample_255(std::uint8_t out[3], int x, int row)
{
  // The row step is the buffer's pitch, not the picture's width, so x and row mean the same pixel
  // for every picture size.
  const std::uint8_t* p = scratch_array + (static_cast<std::size_t>(row) * sky_scratch_pitch + x) * 3;
  out[0] = p[0], out[1] = p[1], out[2] = p[2];
}

void get_color_sample_rat(float out[3], int x, int row)
{
  std::uint8_t c[3];
  get_color_sample_255(c, x, row);
  for (int i = 0; i < 3; ++i) out[i] = c[i] / 255.0f;
}

// Overwrites all tables of one set from whatever the decode buffer holds at the call.
void sky_fill_set_tables(int set)
{
  struct column {
    float (*table)[sky_time_columns][3];
    int x;
  };
  const column columns[] = {
      {raw_sun_amb, col_sun_amb},     {raw_sun_dir, col_sun_dir}, {raw_sun_glare, col_sun_glare},
      {raw_mon_glare, col_mon_glare}, {raw_wat_col, col_wat},     {raw_mon_amb, col_mon_amb},
      {raw_mon_dir, col_mon_amb},
  };
  for (const column& c : columns)
    for (int p = 0; p < sky_time_columns; ++p) get_color_sample_rat(c.table[set][p], c.x, time_first_row + p);
  // Two squares side by side at the top of the picture: dark puffs on the left, lit ones on the
  // right.
  for (int r = 0; r < sky_puff_side; ++r)
    for (int c = 0; c < sky_puff_side; ++c) {
      get_color_sample_255(raw_puff_drk_256[set][r][c], c, r);
      get_color_sample_255(raw_puff_lgt_256[set][r][c], sky_puff_side + c, r);
    }
  // Dome frames are stacked downward from the row where the time axis starts, each sky_dome_rows
  // high.
  for (int f = 0; f < sky_dome_frames; ++f)
    for (int m = 0; m < sky_dome_rows; ++m)
      for (int c = 0; c < sky_dome_cols; ++c)
        get_color_sample_255(raw_dome_sky_256[set][f][m][c], c, time_first_row + sky_dome_rows * f + m);
}
