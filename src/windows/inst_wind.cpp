/*
 * Draws a tabbed help window: a text frame with the paragraphs of the chosen tab, and two switches
 * beneath it. The chosen tab is kept in a file-level variable that the tab buttons are given by
 * address, and it selects the list of English texts that is translated again on each draw. Layout
 * follows the current window box, with the text running downwards from the top and the switches at
 * fixed heights from the bottom.
 */
#include "windows/inst_wind.h"

#include <string>
#include <vector>

#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "ui/btn_frame.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"

namespace {

// Sizes the label array and bounds the tab loop; the outer list in paragraphs needs one entry for
// each tab, in the same order.
constexpr int tabs = 5;
constexpr const char* tab_labels[tabs] = {"Flight Controls", "Cockpit Control", "Keyboard", "ATC", "Tech Support"};
constexpr int col_text = 56;
constexpr int box_style = 16, text_frame_style = 18;

int insW_tab = 0;

// The paragraphs of a tab, translated. The technical-support lines of the
// language are not part of the install yet, so their places stay empty.
std::vector<std::string> paragraphs(int tab)
{
  // Built once, on the first call, and holds only the untranslated literals; the translated
  // strings are made anew for each caller.
  static const std::vector<std::vector<const char*>> texts = {
      {"If you just want to fly with the MOUSE, then click on the center of the windshield. When you do that, a white "
       "box will appear. Move your mouse around in there to fly the plane. Click AGAIN to RELEASE flight control and "
       "operate on-screen controls.",
       "Now, if you have a joystick, rudder pedals, or throttle, then go to the SETTINGS menu, and from there to the "
       "JOYSTICK screen. In that window, you can calibrate your various joystick devices to control any element of the "
       "sim. Just wiggle any axis of the joystick around when in that screen and assign the moving axis to whatever "
       "function you like.",
       "Joysticks, yokes, throttles and rudder pedals that work with Zarvex can be bought through the Zarvex web site."},
      {"Point and click to operate controls. Click above radio frequency knobs to increase frequency, below them to "
       "decrease.",
       "Click on the left and right side of the HSI OBS button to change the HSI OBS. Same with the pressure-setting on "
       "the altimeter.",
       "Just click the mouse wherever you want the throttle, flaps, etc to be to move them.",
       "As well, you can go to the AIRCRAFT menu and then to the SHOW MOUSE-CLICK REGIONS menu item to see the "
       "allowable click-locations for each instrument."},
      {"You never HAVE to use the keyboard.",
       "But if you WANT to use the keyboard, equivalents are available for tons of things!",
       "Go to the SETTINGS menu, and then the JOYSTICK AND EQUIPMENT page, and then over to the KEYS tab.",
       "In this window, you can assign almost any function in Zarvex to almost any key on your keyboard. Just click on "
       "the big gray buttons and hit the key you want to assign, and the little gray button to select an action for "
       "it."},
      {"Just hit the ENTER or RETURN key to bring up the air traffic control menu.",
       "Then point and click with the mouse to make your selection.",
       "Go to the SET SOUND option in the SETTINGS menu to select ATC audio output.",
       "The ATC system can take you to any airport, even custom ones that you design with the scenery-design tool "
       "available on the web."},
      {"Ask your questions in the Zarvex user newsgroups, and find more web sites through the Zarvex web site.",
       "Follow new developments, free updates and new aircraft and scenery files on the Zarvex web page."},
  };
  std::vector<std::string> out;
  // The index is not checked, so tab must stay within 0 to 4.
  for (const char* t : texts[static_cast<std::size_t>(tab)]) out.push_back(UTL_translate_string(t));
  return out;
}

}  // namespace

void inst_wind()
{
  const float W = wins.box_dx, H = wins.box_dy;
  BTN_fillwin(1, 1);
  BTN_subwin(0.0f, box_style, -1.0f, -1.0f, -1.0f, 50.0f, "", &wx1, &wy1);
  // The frame runs from y = 70 up to H - 62. With H at 600 that is 70 to 538, and the first
  // paragraph starts inside it at 515.
  BTN_frame2(text_frame_style, 10.0f, 70.0f, W - 20.0f, H - 132.0f, "", 1.0f);
  // Comes before the text so that a tab chosen in this call already decides which paragraphs are
  // drawn below.
  for (int k = 0; k < tabs; ++k) BTN_tab(k, 0, &insW_tab, k, UTL_translate_string(tab_labels[k]));

  // Carries the position down the page: OGL_string returns where the next paragraph goes, so a
  // long, wrapped one pushes the rest down. The wrap width W - 70 from x = 30 ends the text at W -
  // 40, inside the frame's right edge at W - 10.
  float y = H - 85.0f;
  // Each paragraph starts on the line under the one before.
  for (const std::string& p : paragraphs(insW_tab)) y = OGL_string(col_text, 30.0f, y, p, W - 70.0f, charset_prop, just_left);

  // Both switches work directly on the settings in stg, so there is no separate apply step. At y =
  // 40 and 20 they sit under the text frame, which begins at 70.
  BTN_bool(30.0f, 40.0f, &stg.show_hotspots, UTL_translate_string("-|-Show mouse click-regions in the cockpit"), 0);
  BTN_bool(30.0f, 20.0f, &stg.show_descrips, UTL_translate_string("-|-Show instrument instructions in the cockpit"), 0);
}
