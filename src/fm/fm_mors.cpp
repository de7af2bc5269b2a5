/*
 * Turns the selected station's identifier into timed Morse tones and plays them as the network
 * clock passes their start times. The per-frame method starts a new sequence when the previous one
 * has run out, then plays whatever is due. Composing fills the code and start-time arrays through
 * append, and playing zeroes each code, so the arrays serve as both schedule and record of what is
 * left.
 */
#include "fm/fm_mors.h"

#include <cstring>

#include "fm/fm_sound_slots.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/navi.h"
#include "veh/veh.h"

mors_class mors;

namespace {

constexpr int ident_chars = 4;  // only the first four characters are keyed
constexpr int text_size = 500;

constexpr const char* morse_letters[26] = {
    ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",  ".---", "-.-",  ".-..", "--",
    "-.",   "---",  ".--.", "--.-", ".-.", "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--..",
};

// Sound slot of each entry code.
int slot_of(int code)
{
  switch (code) {
    case mors_station_dot: return snd_morse_dot;
    case mors_station_dash: return snd_morse_dash;
    case mors_dme_dot: return snd_middle_dot;
    default: return snd_middle_dash;
  }
}

// Replaces the text with an identifier of the navigation record (which
// keeps them in short fixed buffers, not always terminated).
void copy_ident(char (&text)[text_size], const char* id)
{
  const std::size_t n = strnlen(id, navi_id_chars);
  std::memset(text, 0, sizeof text);
  std::memcpy(text, id, n);
}

// The four receivers whose audio the panel can select, in keying order.
struct receiver {
  int selected;
  int type;
  const char* id;
  const char* paired_dme_id;
};

}  // namespace

const char* mors_class::morse_of(char c) { return c >= 'A' && c <= 'Z' ? morse_letters[c - 'A'] : ""; }

void mors_class::append(int code, float duration)
{
  // Four letters of four symbols plus four gaps fill the table exactly; anything beyond is
  // dropped.
  const int n = tone_count;
  if (n >= mors_entries) return;
  tone_code[n] = code;
  // Each entry sets the start of the next one, so compose must set tone_start[0] first. The last
  // slot has no successor to set.
  if (n + 1 < mors_entries) tone_start[n + 1] = tone_start[n] + duration;
  ++tone_count;
}

void mors_class::compose(float now)
{
  char text[text_size] = {};
  const receiver receivers[] = {
      {navi.audio_selection[0], navi.nav_type[0], navi.navaid_id[0], navi.paired_dme_id[0]},
      {navi.audio_selection[1], navi.nav_type[1], navi.navaid_id[1], navi.paired_dme_id[1]},
      {navi.audio_selection[2], navi.adf_type[0], navi.navaid_id[2], navi.paired_dme_id[2]},
      {navi.audio_selection[3], navi.adf_type[1], navi.navaid_id[3], navi.paired_dme_id[3]},
  };
  bool dme = false;
  // Each selected receiver overwrites the text, so the last one in the list is the one heard. The
  // separate DME below overrides them all.
  for (const receiver& r : receivers) {
    if (r.selected == 0 || r.type == 0) continue;
    if (navi.audio_dme_enabled != 0) {
      copy_ident(text, r.paired_dme_id);
      dme = true;
    } else {
      copy_ident(text, r.id);
    }
  }
  if (navi.audio_dme_enabled != 0 && navi.dme_type != 0) {
    copy_ident(text, navi.dme_id);
    dme = true;
  }
  const int dot = dme ? mors_dme_dot : mors_station_dot;
  const int dash = dme ? mors_dme_dash : mors_station_dash;

  // Codes left from the previous sequence would otherwise sound again, since a shorter identifier
  // does not reach every slot.
  for (int& c : tone_code) c = 0;
  tone_count = 0;
  tone_start[0] = now;
  // For "A" the dot starts at 0 s, the dash at 0.3, the gap at 0.9 and the next letter at 1.5. A
  // character without Morse code still adds its gap, so an empty identifier gives four silent
  // entries and a new attempt 4.8 s after composing.
  for (int i = 0; i < ident_chars; ++i) {
    for (const char* s = morse_of(text[i]); *s != '\0'; ++s)
      append(*s == '.' ? dot : dash, *s == '.' ? mors_dot_sec : mors_dash_sec);
    append(0, mors_gap_sec);
  }
  last_tone = tone_count - 1;
}

void mors_class::mors_per_frame()
{
  const float now = xtim.network_time_sec;
  // The beacon equipment gates only new sequences; one already composed plays to its end.
  if (veh[0].acf_beacon_EQ != 0 && now > tone_start[last_tone] + mors_repeat_sec) compose(now);
  for (int n = 0; n < mors_entries; ++n) {
    // The test is strict, so a first tone composed at now waits for a later frame. After a long
    // frame several entries can be due at once and are all started.
    if (tone_code[n] == 0 || !(tone_start[n] < now)) continue;
    soun.SOUND_set(slot_of(tone_code[n]), 1.0f, 1.0f);
    tone_code[n] = 0;
  }
}
