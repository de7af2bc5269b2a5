/*
 * Puts a transmission on the user's frequency as a line of text and a string of samples. Transmit
 * first runs through its grounds for refusal, then has Compose expand the phrases and callsigns
 * through the speaker's voice, shows the text and hands the samples to gAudio. A refused
 * transmission is not queued, so the caller has to offer it again. IsFreqOpen and Transmit share
 * the same player state and the same idea of the user's frequency.
 */
#include "atc/atc_radio.h"

#include <cctype>
#include <vector>

#include "atc/atc_aircraft.h"
#include "atc/atc_audio.h"
#include "atc/atc_controller.h"
#include "atc/atc_globals.h"
#include "atc/atc_txon.h"
#include "sound/soun.h"
#include "utl/debug_log.h"

ATCRadio* gRadio = nullptr;

namespace {

// Kind letters, which are also the radio text colours.
constexpr int colour_ctl = 'D', colour_ctl_user = 'E', colour_user = 'F', colour_other = 'J';

// Frequencies compare as 16-bit values, whatever type carries them.
std::uint16_t user_freq() { return gP0Aircraft != nullptr ? static_cast<std::uint16_t>(gP0Aircraft->GetTxFreq()) : 0; }

struct spoken {
  std::string text, samples;
};

// Both sides of one call, failures not reported.
spoken expand_quietly(const std::string& call, const ATCVoice& v)
{
  // Expansion rewrites a string in place, so both sides start as the raw call; an empty call stays
  // empty and Compose leaves it out.
  spoken s{call, call};
  if (!call.empty()) {
    ATC_expand_function(s.text, v.textAliases, *v.textBuiltins);
    ATC_expand_function(s.samples, v.waveAliases, *v.waveBuiltins);
  }
  return s;
}

std::string wave_quietly(const std::string& call, const ATCVoice& v)
{
  std::string s = call;
  if (!s.empty()) ATC_expand_function(s, v.waveAliases, *v.waveBuiltins);
  return s;
}

}  // namespace

bool ATCRadio::IsFreqOpen(std::uint16_t freq, float min_silence)
{
  // Without a user's aircraft user_freq() is 0, so every other frequency counts as open.
  if (freq != user_freq()) return true;
  float silence = 0.0f;
  // One call gives both answers: a nonzero result means speech is playing, and silence receives
  // the quiet time tested below.
  if (gAudio != nullptr && gAudio->IsPlaying(&silence) != 0) return false;
  // Without a player nothing can be heard, so the channel is quiet.
  if (gAudio == nullptr) return true;
  return silence >= min_silence;
}

bool ATCRadio::Transmit(ATCController* controller, ATCTxon& txon, float* play_time)
{
  const std::uint16_t f = user_freq();
  if (gAudio != nullptr) {
    float silence = 0.0f;
    if (gAudio->IsPlaying(&silence) != 0 || silence < 0.0f) return false;
  }
  // A null controller skips this test, so such a transmission is not tied to any controller's
  // frequency.
  if (controller != nullptr && controller->GetPrimaryFreq() != f) return false;
  const ATCVoice* v = txon.mVoice;
  if (v == nullptr || v->textAliases.empty() || v->waveAliases.empty() || v->textBuiltins == nullptr ||
      v->waveBuiltins == nullptr)
    return false;

  std::string text, samples, background;
  Compose(txon, text, samples, background);
  SpeakString(text, txon.mKind == atc_txon_ctl_to_acf, txon.mIsUser);
  // Stays 0 without a player, so play_time is still written on success.
  float played = 0.0f;
  if (gAudio != nullptr) gAudio->PlayCommand(samples, background, v->path, &played);
  if (play_time != nullptr) *play_time = played;
  return true;
}

void ATCRadio::Compose(const ATCTxon& txon, std::string& text, std::string& samples, std::string& background)
{
  const ATCVoice* v = txon.mVoice;
  text.clear();
  samples.clear();
  for (std::size_t i = 0; i < txon.mPhrases.size(); ++i) {
    std::string t = txon.mPhrases[i], w = txon.mPhrases[i];
    if (!ATC_expand_function(t, v->textAliases, *v->textBuiltins))
      zarvex_log_write(zarvex_log_error, "ATC", "Text function failed expansion: %s", t.c_str());
    if (!ATC_expand_function(w, v->waveAliases, *v->waveBuiltins))
      zarvex_log_write(zarvex_log_error, "ATC", "Wave function failed expansion: %s", w.c_str());
    zarvex_log_write(zarvex_log_debug, "ATC", "%s", w.c_str());
    // Only the first phrase gets a capital: "cleared to land" and "runway 9" become "Cleared to
    // land, runway 9.". The cast matters because the character functions are undefined for
    // negative char values.
    if (i == 0 && !t.empty() && std::isalpha(static_cast<unsigned char>(t[0])))
      t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    // A readback gets its full stop further down, after the speaker's callsign.
    if (i + 1 == txon.mPhrases.size() && txon.mKind != atc_txon_readback) t += ".";
    text += (i > 0 ? ", " : "") + t;
    samples += (i > 0 ? " " : "") + w;
  }

  const spoken speaker = expand_quietly(txon.mSpeakerCall, *v);
  const spoken addressee = expand_quietly(txon.mAddresseeCall, *v);
  if (txon.mKind == atc_txon_readback) {
    if (!speaker.text.empty() && !speaker.samples.empty()) {
      text += ", " + speaker.text + ".";
      samples += " " + speaker.samples;
    }
  } else {
    // Each pass puts a callsign in front, so the addressee, done last, ends up first: "Climb."
    // becomes "Tower, Climb." and then "N1, Tower, Climb.".
    for (const spoken* s : {&speaker, &addressee}) {
      // A callsign missing on either side is dropped from both, so text and samples name the same
      // parties.
      if (s->text.empty() || s->samples.empty()) continue;
      text = s->text + ", " + text;
      samples = s->samples + " " + samples;
    }
  }
  // Added after the callsigns, so the microphone sounds enclose the whole transmission.
  samples = wave_quietly(".micOpen()", *v) + " " + samples + " " + wave_quietly(".micClose()", *v);

  const bool own_voice = txon.mIsUser && txon.mKind != atc_txon_ctl_to_acf;
  background = own_voice ? std::string() : wave_quietly(txon.mBgCall, *v);
}

void ATCRadio::SpeakString(std::string text, bool controller_speaks, bool user_involved)
{
  const int colour = controller_speaks ? (user_involved ? colour_ctl_user : colour_ctl)
                                       : (user_involved ? colour_user : colour_other);
  soun.SPEECH_speak_atc_string(text, colour);
}
