#include <cstdio>
#include <string>

#include "atc/atc_text_window.h"
#include "prefs/stls.h"
#include "sim/xtim.h"
#include "sound/soun.h"

// There is no speech synthesis here: what would be spoken is printed, and
// shown as text by the world overlay until its display time ends.
namespace {

constexpr float shown_base_sec = 6.0f;
constexpr float shown_sec_per_char = 0.125f;

float shown_until(const std::string& text)
{
  return xtim.network_time_sec + shown_base_sec + shown_sec_per_char * static_cast<float>(text.size());
}

}  // namespace

int soun_class::SPEECH_init() { return 0; }

void soun_class::SPEECH_done()
{
  has_speech_synth = 0;
  speech_started = 0;
}

int soun_class::SPEECH_speakstring(const std::string& text, int show)
{
  stls.spoken_text = text;
  // Flushed at once: a reader of the output sees each line as it is said.
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
  if (show != 0) stls.spoken_until = speech_busy_until = shown_until(text);
  return 1;
}

void soun_class::SPEECH_speak_atc_string(const std::string& text, int flag)
{
  AppendRadioText(text, flag);
  stls.atc_until = shown_until(text);
}

void soun_class::SPEECH_stopstring() { stls.spoken_until = speech_busy_until = xtim.network_time_sec; }
