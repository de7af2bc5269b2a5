// The stability page of the editor restates its pitch settings in words,
// and its edits can be undone.
#include <string>

#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "windows/astb_app_hooks.h"

namespace {

// All four paragraphs share this colour, left edge and wrapping width, so a change here moves the
// page as a whole.
constexpr int text_colour = 56;
constexpr float text_x = 20.0f, wrap_width = 750.0f;

// The cast drops the fraction instead of rounding, so 12.9 reads "12 " and -0.5 reads "0 ". The
// trailing space is part of the result because the sentences are joined with no separator of their
// own.
std::string whole(float v) { return std::to_string(static_cast<int>(v)) + " "; }
// Gains are stored as fractions and shown as percentages: 0.125 becomes 12.5 and then "12 ". A
// gain below 0.01 therefore reads "0 ", though it is not zero.
std::string percent(float gain) { return whole(100.0f * gain); }
std::string tr(const char* text) { return UTL_translate_string(text); }

}  // namespace

// The text is rebuilt from the aircraft's fields on each call and nothing is kept between calls,
// so a changed setting shows the next time this runs.
void APP_astb_explanations(const veh_class& v)
{
  // The two high-speed paragraphs, angle of attack and G-load, open with these same words. The
  // text stops right before a number, which each paragraph then adds with its own limit.
  const std::string above = tr("Above ") + whole(v.acf_AShi_the_V) +
                            tr("knots indicated airspeed, we will let full JOYSTICK pitch deflection command a ");
  // The order here fixes where each paragraph is drawn, since entry i goes to height i of the
  // array below. Each translated fragment has to keep its closing space, or the number after it
  // runs into the last word.
  const std::string lines[] = {
      "The stability system will INTERPOALTE between the lo and hi speed systems specified below when flying "
      "BETWEEN the speeds specified below and right! Zarvex will use ONLY lo-speed system BELOW the lo speed, and "
      "ONLY hi-speed system ABOVE the hi-speed.",
      tr("Below ") + whole(v.acf_ASlo_the_V) +
          tr("knots indicated airspeed, we will let full JOYSTICK pitch deflection command a ") +
          whole(v.acf_ASlo_max_thedot) +
          tr("degrees per second pitch rate... NO MATTER THE ANGLE OF ATTACK! We will try to give you this pitch "
             "rate by moving the pitch controls ") +
          percent(v.acf_ASlo_thedot_k) +
          tr("percent for each degree per second of pitch rate we are away from this target."),
      above + whole(v.acf_AShi_max_alpha) +
          tr("degrees of angle of attack. We will try to give you this pitch rate by moving the pitch controls ") +
          percent(v.acf_AShi_alpha_k) +
          tr("percent per degree error in the actual angle of attack from the target angle of attack. To try to "
             "avoid overshoots, we will move the pitch controls ") +
          percent(v.acf_AShi_alphadot_k) + tr("percent for each degree per second of pitch rate."),
      above + whole(v.acf_AShi_max_G) +
          tr("G-units. We will try to give you this G-load by moving the pitch controls ") + percent(v.acf_AShi_G_k) +
          tr("percent per G-unit error in the actual G from the target G. To try to avoid overshoots, we will move "
             "the pitch controls ") +
          percent(v.acf_AShi_Gdot_k) + tr("percent for each G per second of G-rate."),
  };
  // One height for each paragraph, paired by index. The gaps of 30, 40 and 50 leave room for the
  // wrapped lines of the longer texts, so a paragraph that grows may need its neighbours moved. A
  // fifth entry needs a height here and a higher loop bound.
  const float ys[] = {170.0f, 140.0f, 100.0f, 50.0f};
  for (int i = 0; i < 4; ++i) OGL_string(text_colour, text_x, ys[i], lines[i], wrap_width, charset_prop, just_left);
}

// The text is a literal that lives for the whole run, so the caller can keep the pointer and must
// not free it.
const char* APP_astb_undo_name() { return "Tune flight controls."; }
