/*
 * Lays out the whole window on each call: titled boxes first, then the language choices, the
 * flight-model count and the check boxes inside them. Nothing is gathered or applied at the end,
 * because each control is handed the address of the setting in stg or mnw that it shows. The boxes
 * are chained through the edges that earlier ones report, while the controls sit at fixed
 * coordinates. Picking a language also runs the language set-up at once.
 */
#include "windows/warn_wind.h"

#include <vector>

#include "shell/lang_menus.h"
#include "shell/shell_globals.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "utl/translate.h"
#include "utl/translate_lang.h"

namespace {

constexpr int box_style = 16;
// These sizes cannot be changed alone: a taller panel shifts the boxes placed after it, but the
// rows inside them stay at their fixed coordinates.
constexpr float panel_w = 250.0f, panel_h = 150.0f, model_h = 125.0f;

// One check box: its untranslated label, the setting it edits in place and its position. The
// pointer is not owned and has to stay valid as long as the static table that holds it.
struct check_row {
  const char* label;
  int* value;
  float x, y;
};

}  // namespace

void warn_wind()
{
  // The check boxes of the four small panels: Startup and Damage on the
  // left, Warnings and Data on the right.
  static const check_row checks[] = {
    {"|-Start each flight with engines running { This lets you start with the engines running or not to suit your preference.", &stg.start_running, 25.0f, 280.0f},
    {"|-Start each flight on ramp { This lets you start each flight on the ramp, as opposed to the runway.", &stg.start_onramp, 25.0f, 260.0f},
    {"|-Save preferences { This saves your preferences at the end of each flight... uncheck this when you have them the way you like them if you want them to remain as they are on every restart.", &stg.save_preferences, 25.0f, 240.0f},
    {"|-remove flying surfaces in over-speed { If this is on, Zarvex will shed certain flying surfaces if you over-speed your plane. Do not over-speed your plane.", &stg.warn_oV, 25.0f, 120.0f},
    {"|-remove flying surfaces in over-G { If this is on, Zarvex will shed certain flying surfaces if you over-G your plane. Do not over-G your plane.", &stg.warn_oG, 25.0f, 100.0f},
    {"|-remove flaps in over-Vfe { If this is on, Zarvex will remove your flaps if you have the flaps down above the maximum flap extension speed (Vfe_kts, the high-end of the white arc on the airspeed indicator.", &stg.warn_oVfe, 25.0f, 80.0f},
    {"|-remove gear doors in over-Vle { If this is on, Zarvex will remove your landing gear doors if you have the gear down above the maximum gear extension speed (Vle_kts).", &stg.warn_oVle, 25.0f, 60.0f},
    {"|-reset on hard crash { If this is on, Zarvex will reset your craft to the nearest airport if you hit the ground hard enough to be considered a fatal accident.", &stg.reset_on_crash, 25.0f, 40.0f},
    {"|-warn of incomplete scenery installations", &stg.warn_scene, 285.0f, 280.0f},
    {"|-warn of low frame-rate { If this is on, Zarvex will warn you annoyingly if your frame rate gets too low.", &stg.warn_frame, 285.0f, 260.0f},
    {"|-give various in-cockpit text warnings { If this is on, Zarvex will give you yellow text warnings of any serious non-obvious problems in the upper-right of the screen.", &stg.warn_text, 285.0f, 240.0f},
    {"|-dump net data to log.txt { If this is on, Zarvex will dump its internet I/O to the file log.txt. This is useful for seeing what data Zarvex is sending and receiving.", &mnw.debug_network, 285.0f, 120.0f},
    {"|-dump timer data to log.txt { If this is on, Zarvex will dump data on where it is spending time to the file log.txt. This is useful for seeing where the computer is spending its time processing.", &mnw.dump_timer_data, 285.0f, 100.0f},
  };
  // Kept between calls: once the list has entries it is not fetched again, while an empty result
  // is asked for again on the next call.
  static std::vector<int> languages;
  if (languages.empty()) UTL_lang_get_languages(languages);

  BTN_fillwin(1, 24);
  float right_x = 0.0f, up_y = 0.0f, next_y = 0.0f;
  // Damage has to come first, because it reports right_x and up_y, which place the Data, Startup
  // and Warnings boxes.
  BTN_subwin(0.0f, box_style, -1.0f, -1.0f, panel_w, panel_h, UTL_translate_string("Damage"), &right_x, &up_y);
  BTN_subwin(0.0f, box_style, right_x, -1.0f, panel_w, panel_h, UTL_translate_string("Data"), nullptr, nullptr);
  // Startup sets next_y for Flight-Model, which then overwrites it for Language, so these three
  // must keep their order.
  BTN_subwin(0.0f, box_style, -1.0f, up_y, panel_w, panel_h, UTL_translate_string("Startup"), nullptr, &next_y);
  BTN_subwin(0.0f, box_style, right_x, up_y, panel_w, panel_h, UTL_translate_string("Warnings"), nullptr, nullptr);
  BTN_subwin(0.0f, box_style, -1.0f, next_y, -1.0f, model_h, UTL_translate_string("Flight-Model"), nullptr, &next_y);
  BTN_subwin(0.0f, box_style, -1.0f, next_y, -1.0f, -1.0f, UTL_translate_string("Language"), nullptr, nullptr);

  for (std::size_t i = 0; i < languages.size(); ++i) {
    // Fills columns of three from the top down: entry 4 lands in column 1, row 1, at x 300 and y
    // 510.
    const int column = static_cast<int>(i) / 3, row = static_cast<int>(i) % 3;
    // The choices share mnw.language and differ in the code each one stands for, so they act as
    // one group. A nonzero return leads to the language set-up.
    if (BTN_is_int(200.0f + 100.0f * column, 530.0f - 20.0f * row, &mnw.language, languages[i],
                   UTL_lang_get_button(languages[i])))
      MACIBM_setupforlang();
  }
  BTN_int_range(140.0f, 400.0f, &stg.fms_per_frame, 2, 1, 10,
                UTL_translate_string("flight models per frame|1 is recommended, 2 or more may be needed for very fast, light, small aircraft if you are flying at low framerate! { Here is the deal: If you set this to 1, then Zarvex will run 1 flight model for every frame of the sim. This is usually fine! BUT, if you are running a plane that is very small and lightweight, and goes very fast, then, in REALITY, this plane might maneuver VERY quickly! In that event, you need to run MANY flight-model frames per second to predict what this plane is going to do! Now, if you are running at a lower frame-rate because you have a slow computer or tons of scenery cranked up, then you may need to do MUTLIPLE flight-models for every visual frame! In that event, enter a number like 2 or more here, to get more flight models done each frame, giving the hi-speed integration that is needed for quick-manuevering planes! NOTE: If you see a fast plane suddnely tumble out of control at high speed, then it is a good bet you need to crank up the flight models per frame here!"));
  // The labels are translated here and not in the table, because the table is static and would
  // keep the text of the language in use on the first call.
  for (const check_row& r : checks) BTN_bool(r.x, r.y, r.value, UTL_translate_string(r.label), 0);
}
