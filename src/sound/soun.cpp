#include "sound/soun.h"

#include "prefs/stls.h"

soun_class soun;

// No device is opened yet, so there is nothing to play or close.
void soun_class::SOUND_set(int, float, float) {}

void soun_class::SOUND_done() { sound_started = 0; }

void soun_class::SPEECH_done() { speech_started = 0; }

int soun_class::SOUND_init() { return 0; }

int soun_class::SPEECH_init() { return 0; }

void soun_class::SPEECH_speakstring(const std::string& text, int) { stls.spoken_text = text; }
