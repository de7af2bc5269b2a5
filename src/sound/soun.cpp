/*
 * Plays the numbered sound slots through OpenAL. upload gives a slot its samples, SOUND_set
 * starts, retunes or silences it, and stop_slot ends it. Whether a slot sounds is worked out from
 * the arrays kept here and the simulator's clock, not asked of OpenAL. Requests are recorded
 * before the device is checked, so the playing state also works without one.
 */
#include "sound/soun.h"

#include <algorithm>
#include <random>

#include "files/package_paths.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/al_wrapper.h"
#include "views/zoom.h"

soun_class soun;

bool soun_read_wave_file(const std::string& path, soun_buffer& out, bool alert_missing);

namespace {

constexpr float volume_scale = 0.5f;
constexpr float audible = 0.02f;
constexpr float retune_step = 0.01f;
constexpr float level_max = 100.0f;
constexpr int jitter_slots = 48;  // engines, starters and propellers
constexpr float jitter_lo = 0.75f, jitter_hi = 1.25f;

bool slot_ok(int slot) { return slot >= 0 && slot < soun_slot_count; }

// The fixed seed makes the sequence of jitters the same in each run.
std::mt19937& jitter_rng()
{
  static std::mt19937 rng(12345u);
  return rng;
}

}  // namespace

bool soun_outside_view() { return view_is_external(manage_zoom(view_keep)); }

void soun_class::upload(int slot, const soun_buffer& b)
{
  if (has_sound == 0) return;
  const auto s = static_cast<std::size_t>(slot);
  al.alGetError();
  // The source goes before the buffer, because OpenAL refuses to delete a buffer that is still
  // attached to a source.
  al.alDeleteSources(1, &source_ids[s]);
  al.alDeleteBuffers(1, &buffer_ids[s]);
  al.alGenBuffers(1, &buffer_ids[s]);
  al.alGenSources(1, &source_ids[s]);
  const ALenum format = b.channels == 1 ? (b.bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                                        : (b.bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
  al.alBufferData(buffer_ids[s], format, b.pcm.data(), static_cast<ALsizei>(b.pcm.size()), b.sample_rate);
  const ALuint src = source_ids[s];
  al.alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer_ids[s]));
  al.alSourcef(src, AL_PITCH, 1.0f);
  al.alSourcef(src, AL_GAIN, 1.0f);
  const float zero[3] = {};
  al.alSourcefv(src, AL_POSITION, zero);
  al.alSourcefv(src, AL_VELOCITY, zero);
  al.alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
  loaded[s] = 1;
  playing[s] = 0;
  end_time[s] = 0.0f;
  // No real pitch or volume is negative, so -1 makes the next SOUND_set count as a change and get
  // past its early return.
  last_pitch[s] = last_volume[s] = -1.0f;
  sample_rate[s] = static_cast<float>(b.sample_rate);
  duration[s] = soun_duration(b);
}

int soun_class::SOUND_set(int slot, float pitch, float gain)
{
  if (!slot_ok(slot) || sound_on == 0 || xtim.sim_speed == 0.0f) return 0;
  const auto s = static_cast<std::size_t>(slot);
  slot_pitch[s] = pitch;
  slot_gain[s] = gain;
  ++slot_sets[s];
  const bool asked = gain > 0.0f && pitch > 0.0f;
  // Counts only the step from silent to asked for, so a sound held over many frames is one start.
  if (asked && slot_playing[s] == 0) ++slot_starts[s];
  slot_playing[s] = asked ? 1 : 0;

  if (has_sound == 0 || loaded[s] == 0) return 0;
  float v = gain * volume_scale;
  const int group = soun_slot_group(slot);
  if (group >= 0) v *= volume_rat[group];
  if (soun_outside_view() && soun_slot_inside_only(slot)) v = 0.0f;
  const float p = std::clamp(pitch * pitch_factor * pitch_jitter[s], 0.0f, level_max);
  v = std::clamp(v * volume_factor, 0.0f, level_max);
  const float k = xtim.frame_period * 0.5f;
  // Draws the jitter back towards 1 a little per call: with a frame of 0.02 s, 1.25 becomes 0.01 +
  // 1.25 * 0.99 = 1.2475.
  pitch_jitter[s] = k + pitch_jitter[s] * (1.0f - k);

  // Only loops may skip an unchanged request; a one-shot asked for again with the same values
  // still has to start over once it has ended.
  if (loops[s] != 0 && std::abs(last_pitch[s] - p) < retune_step && std::abs(last_volume[s] - v) < retune_step)
    return 0;
  last_pitch[s] = p;
  last_volume[s] = v;
  if (p < audible || v < audible) {
    stop_slot(slot);
    return 0;
  }
  const ALuint src = source_ids[s];
  if (SOUND_in_prog(slot) == 0) {
    // The pitch for this call is already computed, so the new jitter is heard from the next call
    // on.
    if (slot < jitter_slots) pitch_jitter[s] = std::uniform_real_distribution<float>(jitter_lo, jitter_hi)(jitter_rng());
    if (loops[s] != 0)
      playing[s] = 1;
    else
      end_time[s] = xtim.real_elapsed_time + duration[s];
    al.alSourcei(src, AL_LOOPING, loops[s] != 0 ? AL_TRUE : AL_FALSE);
    al.alSourcePlay(src);
  }
  al.alSourcef(src, AL_PITCH, p);
  al.alSourcef(src, AL_GAIN, v);
  return 1;
}

int soun_class::SOUND_in_prog(int slot) const
{
  if (!slot_ok(slot)) return 0;
  const auto s = static_cast<std::size_t>(slot);
  if (has_sound == 0) return slot_playing[s];
  if (loaded[s] == 0) return 0;
  // A loop sounds until it is stopped, while a one-shot is over once the clock passes the end time
  // set at its start.
  return loops[s] != 0 ? playing[s] : (end_time[s] > xtim.real_elapsed_time ? 1 : 0);
}

// Expects a slot in range. The recorded state is cleared even when there is no device or nothing
// sounds.
void soun_class::stop_slot(int slot)
{
  const auto s = static_cast<std::size_t>(slot);
  slot_playing[s] = 0;
  if (has_sound == 0 || SOUND_in_prog(slot) == 0) return;
  playing[s] = 0;
  end_time[s] = 0.0f;
  last_pitch[s] = last_volume[s] = -1.0f;
  al.alSourceStop(source_ids[s]);
}

void soun_class::SOUND_stop_one(int slot)
{
  if (slot_ok(slot)) stop_slot(slot);
}

void soun_class::SOUND_stop_all()
{
  for (int s = 0; s < soun_slot_count; ++s) stop_slot(s);
}

void soun_class::soun_load_n_play(const std::string& path, float pitch, float gain)
{
  last_loaded_file = path;
  if (has_sound == 0) return;
  // Paths come from aircraft, replays and peers: only files of the install
  // folder are played.
  if (path_escapes_folder(path)) {
    xer << "Refused to play a sound outside the install folder: " << path << '\n';
    return;
  }
  // Slot 121 is followed by 111, so the eleven slots are reused in turn and a twelfth sound cuts
  // off the oldest if it still plays. A file that cannot be read uses up a turn too.
  rotating_slot = rotating_slot >= soun_last_own_slot ? soun_first_own_slot : rotating_slot + 1;
  auto kept = by_path.find(path);
  if (kept == by_path.end()) {
    soun_buffer b;
    if (!soun_read_wave_file(path, b, false)) return;  // missing: ignored, and looked for again next time
    kept = by_path.emplace(path, std::move(b)).first;
  }
  // Stopping first also clears slot_playing, so the SOUND_set below counts as a new start.
  stop_slot(rotating_slot);
  upload(rotating_slot, kept->second);
  buffers[static_cast<std::size_t>(rotating_slot)].path = path;
  SOUND_set(rotating_slot, pitch, gain);
}
