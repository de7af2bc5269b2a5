/*
 * Draws the sound settings page and ties its controls straight to the sound class, passing each
 * check box and slider the address of the member it edits. sound_on decides how much appears: when
 * it is 0 only the master box and the text ATC box are drawn, otherwise the voice options, volume
 * sliders, speech status and driver name follow.
 */
#include <string>

#include "ogl/ogl_string.h"
#include "sound/soun.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_window.h"
#include "utl/translate.h"

namespace {

constexpr int box_style = 16;
constexpr int no_fill = 85;
constexpr int col_text = 56;
constexpr float bottom_box_h = 100.0f, left_box_w = 240.0f;
constexpr float check_x = 26.0f, slider_x = 340.0f, slider_w = 200.0f, text_x = 20.0f;
constexpr float volume_lo = 0.01f, volume_hi = 1.0f;

struct volume_row {
  float y;
  const char* label;
};

// Row k labels and places the slider for volume_rat[k], so the order here has to follow that
// array.
constexpr volume_row volume_rows[soun_volume_count] = {
    {380.0f, "engines|volume"},         {340.0f, "props|volume"},  {300.0f, "ground contact|volume"},
    {260.0f, "weather|volume"},         {220.0f, "warning systems|volume"}, {180.0f, "com radio|volume"},
    {140.0f, "avionics fan|volume"},
};

void text_line(float y, const std::string& text)
{
  OGL_string(col_text, text_x, y, text, 0.0f, charset_prop, just_left);
}

}  // namespace

void soun_class::soun_wind()
{
  BTN_fillwin(1, 24);
  float next_x = 0.0f, next_y = 0.0f;
  // The bottom box hands back next_y and the left box next_x, and the boxes after them are placed
  // by these values, so the three calls must keep this order.
  BTN_subwin(0.0f, box_style, -1.0f, -1.0f, -1.0f, bottom_box_h, "", nullptr, &next_y);
  BTN_subwin(0.0f, box_style, -1.0f, next_y, left_box_w, -1.0f, "", &next_x, nullptr);
  BTN_subwin(0.0f, box_style, next_x, next_y, -1.0f, -1.0f, "", nullptr, nullptr);

  BTN_bool(check_x, 380.0f, &sound_on,
           UTL_translate_string("|-ALL sounds { This turns on Zarvex engine, wind, rain, flap, gear, and other sounds."), 0);
  if (sound_on != 0) {
    BTN_bool(check_x, 340.0f, &warn_bb,
             UTL_translate_string("|-'Bitchin Betty' aural warning system { This turns on the aural warning system sounds "
                                  "(Bitchin' Betty) on airplanes so equipped."),
             0);
    BTN_bool(check_x, 300.0f, &speech_on,
             UTL_translate_string("|-verbal ATC (using speech synthesis) { This allows verbal air traffic control. You "
                                  "have to have speech synthesis from Apple or Microsoft installed on your machine for "
                                  "this to work."),
             0);
  }
  // Kept outside the sound_on test because text output needs no sound.
  BTN_bool(check_x, 280.0f, &text_out,
           UTL_translate_string("|-text ATC (hit enter to activate ATC) { This allows air traffic control text output, "
                                "which you might want turned off if you are using verbal air traffic control."),
           0);
  if (sound_on == 0) return;

  for (int k = 0; k < soun_volume_count; ++k) {
    // The cast cuts instead of rounding, so 0.756 is shown as 75%.
    const std::string value = std::to_string(static_cast<int>(volume_rat[k] * 100.0f)) + "%";
    // The range passed starts at volume_lo, 0.01, so the slider's low end is one percent and not
    // silence.
    BTN_horz_slider(slider_x, volume_rows[k].y, slider_w, no_fill, volume_lo, volume_hi, &volume_rat[k], 1,
                    UTL_translate_string(volume_rows[k].label), value);
  }
  if (has_speech_synth != 0) {
    text_line(90.0f, UTL_translate_string("Speech synthesis for air traffic control voice output IS installed on this machine."));
  } else {
    text_line(90.0f, UTL_translate_string("Speech synthesis for air traffic control voice output is not installed on this machine."));
    text_line(70.0f, UTL_translate_string("Speech synthesis is not currently available for Linux"));
  }
  // open_driver is the name the opened device reported in SOUND_init, which can differ from the
  // driver asked for in sound_driver; while it is empty the page says none.
  text_line(50.0f, UTL_translate_string("Current OpenAL audio driver:") +
                       (open_driver.empty() ? UTL_translate_string("none") : open_driver));
}
