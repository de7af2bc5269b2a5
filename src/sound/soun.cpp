#include "sound/soun.h"

#include "prefs/stls.h"
#include "sim/xtim.h"

soun_class soun;

namespace {

constexpr float speech_base_sec = 6.0f;
constexpr float speech_sec_per_char = 0.125f;

bool slot_ok(int slot) { return slot >= 0 && slot < soun_slot_count; }

}  // namespace

// No device is opened yet: a slot keeps what it was set to, so the rest of
// the program sees the same playing state a device would give it.
void soun_class::SOUND_set(int slot, float pitch, float gain)
{
  if (!slot_ok(slot) || sound_on == 0 || xtim.sim_speed == 0.0f) return;
  const auto s = static_cast<unsigned>(slot);
  slot_pitch[s] = pitch;
  slot_gain[s] = gain;
  ++slot_sets[s];
  if (gain <= 0.0f || pitch <= 0.0f) {
    slot_playing[s] = 0;
    return;
  }
  if (slot_playing[s] == 0) {
    slot_playing[s] = 1;
    ++slot_starts[s];
  }
}

void soun_class::SOUND_stop_one(int slot)
{
  if (slot_ok(slot)) slot_playing[static_cast<unsigned>(slot)] = 0;
}

int soun_class::SOUND_in_prog(int slot) const { return slot_ok(slot) ? slot_playing[static_cast<unsigned>(slot)] : 0; }

void soun_class::soun_load_n_play(const std::string& file, float, float)
{
  if (sound_on == 0) return;
  last_loaded_file = file;
}

void soun_class::SOUND_done() { sound_started = 0; }

void soun_class::SPEECH_done() { speech_started = 0; }

int soun_class::SOUND_init() { return 0; }

int soun_class::SPEECH_init() { return 0; }

void soun_class::SPEECH_speakstring(const std::string& text, int timed)
{
  stls.spoken_text = text;
  if (timed != 0)
    speech_busy_until =
        xtim.network_time_sec + speech_base_sec + speech_sec_per_char * static_cast<float>(text.size());
}

void soun_class::SPEECH_stopstring() { speech_busy_until = xtim.network_time_sec; }
