#pragma once
// The single ATC radio channel as the user hears it. Controllers and
// aircraft ask it whether a frequency is free and put their transmissions
// on the air through it; it expands each transmission through the
// speaker's voice, shows the text and plays the samples.
#include <cstdint>
#include <string>

class ATCController;
class ATCTxon;

class ATCRadio {
 public:
  // Whether a speaker may start on freq (units of 10 kHz): always on a
  // frequency the user does not transmit on, else only when no speech plays
  // and the channel has been quiet for at least min_silence seconds.
  bool IsFreqOpen(std::uint16_t freq, float min_silence);
  // Puts the transmission on the air when the user's frequency is free and,
  // with a controller at the other end, is that controller's frequency.
  // True when its text was shown and its samples handed to the player;
  // play_time then holds the seconds the player reported (0 when it played
  // nothing). False changes nothing.
  bool Transmit(ATCController* controller, ATCTxon& txon, float* play_time);
  // What the transmission says through its voice, which must be complete:
  // the line of text shown, the samples played and the background under
  // them (empty under the user's own words). Failed expansions are logged.
  static void Compose(const ATCTxon& txon, std::string& text, std::string& samples, std::string& background);
  // Shows one transmission's text in the colour of who speaks to whom.
  void SpeakString(std::string text, bool controller_speaks, bool user_involved);
};

extern ATCRadio* gRadio;
