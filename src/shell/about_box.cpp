/*
 * Runs the version window as a loop that first advances the network work, then draws the result
 * and its buttons. ABOUT_step polls for the server list until a version is found and, once the
 * user has asked for it, for the installer. The shared about_state carries everything between
 * passes: ins_state 1 offers the update, a click makes it 2 while the download runs, and its
 * success or failure makes it 4 with a message in err_msg. Drawing only reads that state; the
 * buttons in MACIBM_about change it.
 */
#include "shell/about_box.h"

#include "files/file_ops.h"
#include "net/http.h"
#include "net/http_fetch.h"
#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_viewport.h"
#include "shell/app_version.h"
#include "shell/lang_menus.h"
#include "shell/modal_frame.h"
#include "shell/shell_globals.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/cmdline.h"
#include "utl/translate.h"

namespace {

constexpr int about_win = 993;
constexpr int list_slot = 0;
constexpr int installer_slot = 1;
constexpr const char* installer_name = "installer.zip";
// The installer archive runs to tens of megabytes and the user watches its
// progress, so it gets far more room than the server list.
constexpr http_fetch_limits installer_limits{std::chrono::minutes(20), 256LL << 20};
constexpr int col_heading = 61;
constexpr int col_body = 56;
constexpr int col_status = 70;
constexpr float margin = 20.0f;
constexpr float status_below = 40.0f;  // under the lowest body line

constexpr const char* credit_line = "Flight model, scenery and interface by the Zarvex team";
constexpr const char* credits[9] = {
    "Zarvex is written by its own small team of pilots and programmers.",
    "Flight model and aircraft systems: the Zarvex flight physics group.",
    "Scenery, airports and navigation data: the Zarvex world group.",
    "Interface, windows and instruments: the Zarvex cockpit group.",
    "Sound and speech: the Zarvex audio group.",
    "Testing: everyone who flies the betas and reports what breaks.",
    "Thanks to the users who send in their bug reports and logs.",
    "Fonts are rendered with FreeType, the free font engine.",
    "The DejaVu fonts are free fonts derived from Bitstream Vera.",
};

// Plain joining: no separator is added, so prefs_path has to end with its own.
std::string prefs_file(const char* name) { return prefs_path + name; }

// "%d" becomes the number and "%%" a percent sign; a translation is never
// used as a printf format.
std::string fill_percent(const std::string& text, long long value)
{
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the pairs "%d" and "%%" are special, so a lone "%", even as the last character, is
    // copied as it is. With value 42, "...%d%% complete" becomes "...42% complete".
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'd' || text[i + 1] == '%')) {
      out += text[i + 1] == 'd' ? std::to_string(value) : "%";
      // Steps over the pair's second character, which would otherwise be copied as text too.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void draw_centred(int col, float w, float y, const std::string& text)
{
  // The centre is half the window's width, and the text may take the width less a margin on both
  // sides: 560 in a window 600 wide.
  OGL_string(col, w * 0.5f, y, text, w - 2.0f * margin, charset_prop, just_center);
}

// Draws the window; returns the lowest body line's y.
float draw_window(const about_state& st)
{
  const float w = wins.box_dx, h = wins.box_dy;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, -1, 0, 0, 1, 1, 0, 1);
  OGL_plot_back_col();
  BTN_fillwin(1, 24);
  BTN_subwin(0, 18, -1, 35, -1, -1, "", &wx, &wy);

  draw_centred(col_heading, w, h - 45.0f, version_string);
  draw_centred(col_heading, w, h - 55.0f, UTL_translate_string(credit_line));
  draw_centred(col_heading, w, h - 65.0f, update_site_name);

  // The update notice takes the place of the version line and the credits. Its last line is at h -
  // 155, so the status text below it lands at h - 195.
  if (st.ins_state == 1) {
    draw_centred(col_status, w, h - 115.0f, UTL_translate_string("FOR THIS VERY FIRST VERSION OF ZARVEX 10,"));
    draw_centred(col_status, w, h - 135.0f, UTL_translate_string("WE HIGLY RECOMEND THAT YOU UPDATE ZARVEX!"));
    draw_centred(col_status, w, h - 155.0f, UTL_translate_string("HIT THE UPDATE BUTTON BELOW TO DO SO!"));
    return h - 155.0f;
  }
  std::string version_line;
  if (!st.version_str_found)
    version_line = UTL_translate_string("I could not connect to the net to find the current version of Zarvex at ") +
                   update_site_name + "!";
  else
    version_line = UTL_translate_string("The current ") +
                   UTL_translate_string(st.is_beta ? "beta version" : "version") +
                   UTL_translate_string(" of Zarvex is now ") + (st.is_beta ? st.version_str_net_beta : st.version_str_net) +
                   ".";
  // The wording and the number shown both follow is_beta, so a beta is never announced with the
  // final version's number.
  OGL_string(col_body, margin, h - 95.0f, version_line, w - 2.0f * margin, charset_prop, just_left);
  for (int i = 0; i < 9; ++i)
    OGL_string(col_body, margin, h - 115.0f - 10.0f * static_cast<float>(i), UTL_translate_string(credits[i]),
               w - 2.0f * margin, charset_prop, just_left);
  // The ninth credit has i = 8 and so sits at h - 115 - 80 = h - 195. Adding or removing a credit
  // means changing this value and the loop's count as well.
  return h - 195.0f;
}

}  // namespace

about_state& ABOUT_state()
{
  static about_state st;
  return st;
}

std::string ABOUT_update_host()
{
  // The option wins whenever it is present, even over a setting that is filled in.
  return cmdline.has_option("--update_host") ? cmdline.get_option("--update_host") : stg.update_host;
}

std::string ABOUT_step(about_state& st)
{
  // Both downloads are stored under this folder, so it is made before either is asked for.
  make_folder(prefs_path);
  const std::string list_file = prefs_file(server_list_name);
  const std::string zip_file = prefs_file(installer_name);

  // The version test comes first, so a found version ends the polling. Any result but http_done
  // leaves the state alone, and the next pass asks again.
  if (!st.version_str_found && http.net_check(list_slot, ABOUT_update_host(), update_list_path, list_file) == http_done) {
    update_installer beta, final_inst;
    UPD_read_server_list(list_file, st, beta, final_inst);
    UPD_evaluate(st, beta, final_inst, app_version_number, update_site_name);
  }

  // The installer is asked for in state 2 only, which the user's click sets; merely opening the
  // window downloads no archive.
  if (st.ins_state != 2) return std::string();
  switch (http.net_check(installer_slot, st.installer_server, st.installer_path, zip_file, installer_limits)) {
    case http_done:
      // Nothing in the list vouches for the archive (no digest, no
      // signature, no TLS), so it is neither unpacked into the install
      // folder nor started: the user is told where it is.
      st.err_msg = UTL_translate_string("The installer was downloaded to ") + app_path + zip_file +
                   UTL_translate_string(". It was not started: check it, then unpack and run it yourself.");
      // Leaving state 2 stops the polling, so later passes keep the message instead of asking for
      // the archive again.
      st.ins_state = 4;
      return std::string();
    case http_failed:
      st.err_msg = UTL_translate_string("I was unable to download the installer from the net.");
      st.ins_state = 4;
      return std::string();
    default: {
      const http_fetch_progress p = http_fetch_get_progress(installer_slot);
      // A length of -1 means that the total is not known, so the text goes without a percentage.
      if (p.total_len == -1) return UTL_translate_string("Downloading the installer...");
      // Multiplying before dividing keeps the integer result useful: 50 of 200 bytes gives 5000 /
      // 200 = 25, where 50 / 200 would give 0. A total of 0 shows 0 rather than dividing by it.
      const long long pct = p.total_len > 0 ? p.received * 100 / p.total_len : 0;
      return fill_percent(UTL_translate_string("Downloading the installer...%d%% complete"), pct);
    }
  }
}

void MACIBM_about()
{
  // A reference, not a copy: the changes made here and in ABOUT_step must outlast the window.
  about_state& st = ABOUT_state();
  wins.start_win(about_win);
  while (wins.cur_win == about_win) {
    // Stepping before drawing lets a list or a failure that arrives in this pass show in the same
    // pass.
    const std::string progress = ABOUT_step(st);
    const float w = wins.box_dx;
    const float lowest = draw_window(st);

    const std::string home_label =
        UTL_translate_string("Go to ") + update_site_name +
        UTL_translate_string(" for free updates and tons of other cool stuff!");
    if (BTN_action(210.0f, 17.0f, 400.0f, 0, 1, home_label, "-")) go_to_URL(home_page_url);

    if (st.ins_state == 1) {
      const std::string label = UTL_translate_string(st.is_beta ? "Get New Beta!" : "Update Zarvex!");
      // The click only changes the state; the next pass's ABOUT_step makes the first request.
      if (BTN_action(w - 60.0f, 17.0f, 100.0f, 0, 1, label, "-")) st.ins_state = 2;
    } else if (st.ins_state == 2 && !progress.empty()) {
      OGL_string(col_status, margin, lowest - status_below, progress, w - 2.0f * margin, charset_prop, just_left);
    } else if (st.ins_state == 4) {
      draw_centred(col_status, w, lowest - status_below, st.err_msg);
    }
    // The dispatcher's close box is not built yet; Escape leaves the window.
    if (escape_hit) wins.start_win(0);
    // Tested again because Escape may just have made another window current, and this loop should
    // not run one more frame for it.
    if (wins.cur_win == about_win) MACIBM_modal_frame();
  }
}
