// The seller's side of the store: the explanation page and the product form.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "net/stor.h"
#include "ogl/ogl_string.h"
#include "shell/alerts.h"
#include "tex/image_desc.h"
#include "tex/image_load.h"
#include "ui/btn_number.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_push.h"
#include "ui/btn_text_field.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "utl/xmap.h"

#include <GL/gl.h>

namespace {

constexpr int text_col = 52;
constexpr int store_win = 21;
constexpr int picture_file_type = 2;
constexpr int product_file_type = 21;
constexpr int certifications = 8;

// The one record the form edits. The widgets write straight into its fields, so a save takes
// whatever stands here at that moment, and a load goes into the same object.
product_class p;
std::string company_str;
// Paths picked for the screenshots, kept between draws so the path fields have something to show.
// They are form state alone: the pixels that belong to the product are copied into p.
std::string product_str[product_shots];
std::string str_path;
// Tick marks of the certification statements, kept between draws. This form draws and tests only
// the first 8 entries, and they sit outside p, so they are not part of the product record.
int box[100] = {};

void picture_alert(const std::string& l1, const std::string& l2, const std::string& path)
{
  __MACIBM_alert(store_win, l1, l2, "", path, t_warn, "OOPS_cpp/stor_utils", 0);
}

// Takes a PNG of exactly size x size into pixels; the old picture stays on any problem.
void take_picture(const std::string& path, unsigned char* pixels, int size)
{
  // A path that maps to nothing and a file of zero length both end here, so the decoder is never
  // handed an empty range.
  xmap_class file(path);
  if (!file.begin || file.end <= file.begin) {
    picture_alert("I cannot find the selected file!", "You must choose a png here!", path);
    return;
  }
  unsigned char* decoded = nullptr;
  TEX_image_desc desc;
  const int ok = TEX_load_png(path, file, decoded, GL_RGB, 0, 0, png_alpha_keep, 1, desc);
  // The decoder hands its buffer back through the raw pointer, so ownership can be taken only
  // after the call. From here on each return, including the wrong-size one, releases the buffer
  // with free.
  std::unique_ptr<unsigned char, void (*)(void*)> owned(decoded, &std::free);
  if (!ok || !decoded) {
    picture_alert("I cannot load the selected file!", "You must choose a png here!", path);
    return;
  }
  // The match has to be exact because the copy below takes its length from size, not from the
  // picture: a smaller png would be read past its end, and a larger one would come out scrambled.
  if (desc.width != size || desc.height != size) {
    picture_alert("This png is the wrong size!",
                  "Check the png-size requirements on the load-screen to select the right-size png file!", path);
    return;
  }
  // Three bytes per pixel, matching the GL_RGB request: an edge of 64 copies 64 * 64 * 3 = 12288
  // bytes, so pixels must have room for that many.
  std::memcpy(pixels, decoded, static_cast<size_t>(size) * static_cast<size_t>(size) * 3);
}

}  // namespace

// Draws one picture slot of the form. Both path and pixels belong to the caller and are changed in
// place. The preview comes after the picker has been handled, so a newly accepted picture shows in
// the same call, and a refused one leaves the old picture on view.
void load_texture(float x, float y, std::string label, std::string help, std::string* path, unsigned char* pixels, float size)
{
  OGL_string(text_col, x - 25.0f, y + 60.0f, label, 280.0f, charset_prop, just_left);
  OGL_string(text_col, x - 25.0f, y + 40.0f, help, 280.0f, charset_prop, just_left);
  const int edge = static_cast<int>(size);
  if (BTN_select_path_stl(x, y, opensave_open, picture_file_type, *path, 40, "", 280.0f, 1)) take_picture(*path, pixels, edge);
  plot_texture(pixels, x + 290.0f, y - 4.0f, edge);
}

void stor_class::stor_wind_explain()
{
  const float W = wins.box_dx, H = wins.box_dy;
  BTN_subwin(34.0f, 16, -1.0f, -1.0f, -1.0f, -1.0f, "", nullptr, nullptr);
  // dy is the distance down from the top of the window: in a window 700 high the first line sits
  // at 600. Lines are 10 apart, and a step of 20 leaves a gap between paragraphs.
  struct line {
    float dy;
    const char* text;
  } lines[] = {
      {100, "To learn how to make airplanes and scenery for Zarvex, see the Zarvex wiki."},
      {110, "To learn how to upload and sell them here, see the store page of the Zarvex site."},
      {130, "Here is how it works: You make any airplane, scenery, or other add-on for Zarvex that you like."},
      {140, "You set any price (up to $100) for your add-on."},
      {150, "You then upload that add-on to our server."},
      {170, "If we accept it, then your airplane, scenery-pack, or other add-on will then show up in this window"},
      {180, "in EVERY COPY OF ZARVEX IN THE WORLD THAT HAS NET ACCESS."},
      {190, "If your add-on is any good, people will sure buy it!"},
      {210, "When people buy your add-on, Tessaly will collect the payments for all purchases."},
      {230, "BECAUSE SOME PEOPLE STEAL CREDIT CARDS, STEAL PAYPAL ACCOUNT LOGIN INFO,"},
      {240, "AND CHARGE BACK THEIR PURCHASES WHEN THEY CHANGE THEIR MIND AFTER THE SALE,"},
      {250, "TESSALY MUST HOLD THE FUNDS FOR ABOUT 30 DAYS TO WAIT FOR ANY SUCH SALE-REVERSALS TO OCCUR."},
      {270, "Then, within 45 days of the end of each month, Tessaly will"},
      {280, "send you 70% of the net sales for that month by PayPal and keep the remaining 30%."},
  };
  for (const line& l : lines) OGL_string(text_col, W / 2.0f, H - l.dy, l.text, W - 40.0f, charset_prop, just_center);
}

// Draws the form and acts on it in the same call. The field widgets work directly on p and box, so
// there is no separate apply step; the SAVE and LOAD buttons come last and therefore see this
// call's edits.
void stor_class::stor_wind_upload()
{
  const float W = wins.box_dx, H = wins.box_dy;
  BTN_subwin(34.0f, 16, -1.0f, -1.0f, -1.0f, -1.0f, "", nullptr, nullptr);
  struct text_row {
    const char* label;
    float dy;
    char* field;
    int size;
  } texts[] = {{"company name", 90, p.company_name, 30},
               {"product name", 110, p.product_name, 30},
               {"product des1", 130, p.product_des1, 260},
               {"product des2", 150, p.product_des2, 400}};
  for (const text_row& t : texts) {
    BTN_enterstring(105.0f, H - t.dy, t.field, t.size - 1, UTL_translate_string(t.label), 900.0f, 0);
    // size counts the whole buffer, terminator included, so a 30-byte name holds at most 29
    // characters. Writing the last byte on each draw keeps the string bounded whatever filled the
    // buffer.
    t.field[t.size - 1] = 0;
  }
  const std::string shot_help =
      "This is a screenshot, and must be a 128x128 pixel png file that is an un-modified screenshot of the product.";
  load_texture(50.0f, H - 250.0f, "Company Logo:",
               "This is the image that will show your company logo, and must be a 64x64 pixel png file.", &company_str,
               p.logo_rgb, product_logo_edge);
  // Each slot sits 138 below the one before: H - 388, then H - 526. Titles count from 1 while the
  // arrays count from 0.
  for (int k = 0; k < product_shots; ++k)
    load_texture(50.0f, H - 388.0f - 138.0f * static_cast<float>(k), "Screenshot " + std::to_string(k + 1) + ":",
                 shot_help, &product_str[k], p.shot_rgb[k], product_shot_edge);

  BTN_int_range(550.0f, H - 200.0f, &p.vend_num, 4, 1, 9999, "vendor number");
  BTN_int_range(750.0f, H - 200.0f, &p.prod_num, 4, 1, 9999,
                "product number, unique per PURCHASE { Enter any number you like here, but each time a user BUYS "
                "something, he is buying that PRODUCT NUMBER. So, any time you enter a new product number, that will "
                "be a new PURCHASE that your customers need to make!");
  BTN_flt_range(550.0f, H - 250.0f, &p.price, 5, 2, 1.0f, 100.0f, "price $|(USD)", nullptr);
  BTN_int_range(750.0f, H - 250.0f, &p.prod_vers, 4, 1, 9999,
                "product version, updateable any time { Enter the product VERSION here. You can change this any time "
                "you like. Any time you change it, all paid customers will be able to download this update freely.");
  // The three buttons share addon_kind, so only one choice can hold at a time. The store window
  // compares this value with tab - tab_planes, so 0, 1 and 2 must stay in the order of its plane,
  // scenery and other tabs.
  BTN_is_int(850.0f, H - 200.0f, &p.addon_kind, 0, "|-Add-On is AIRPLANE");
  BTN_is_int(850.0f, H - 220.0f, &p.addon_kind, 1, "|-Add-On is SCENERY");
  BTN_is_int(850.0f, H - 240.0f, &p.addon_kind, 2, "|-Add-On is OTHER");

  const char* const certify[certifications] = {
      "|I certify that the company logo that I am uploading is the logo of my company, and not someone else's.",
      "|I certify that the screenshots that I am uploading are unmodifed screenshots of the product I am uploading.",
      "|I certify that the Add-On that I am uploading is ENTIRELY my own intellectual property.",
      "|I certify that the Add-On that I am uploading is NOT based on someone else's work without their permission.",
      "|I certify that the Add-On that I am uploading is free from graphic, offensive, or adult material.",
      "|I certify that the Add-On that I am uploading is free from adult language.",
      "|I certify that the Add-On that I am uploading is appropriate for viewing by people of all ages.",
      "|I understand that if Tessaly believes that any of the statements that I certify here are not true, then "
      "Tessaly will close my account."};
  for (int k = 0; k < certifications; ++k) BTN_bool(580.0f, H - 340.0f - 40.0f * static_cast<float>(k), &box[k], certify[k], 0);

  if (BTN_action(W / 2.0f, 50.0f, 400.0f, 0, 0, "SAVE the product file for yourself or to send to Tessaly", "")) {
    bool all = true;
    // One unticked box is enough to make all false, and then nothing is written.
    for (int k = 0; k < certifications; ++k) all = all && box[k];
    if (!all) {
      __MACIBM_alert(store_win, "You have not checked all the boxes at right!",
                     "You need to certify all of the statements at thr right side of the page before you can save the file!",
                     "If Tessaly determines you did not tell the truth with any of the statements at right, we will close your account!",
                     "Only save this file, and send it to Tessaly, when you can honestly check every box on the right side of the screen!",
                     t_warn, "OOPS_cpp/stor_upload", 0);
    } else {
      std::string name;
      get_prod_file_name(p.vend_num, p.prod_num, p.prod_vers, &name);
      // The second argument picks the direction: 1 here to save p, 0 below to load it.
      if (!p.io_product(name, 1))
        __MACIBM_alert(store_win, "I could not save the product file!", name, "", "", t_warn, "OOPS_cpp/stor_upload", 0);
    }
  }
  // The order of the tests matters: the file chooser runs only when the button reports a press,
  // and the load only when the chooser reports a choice, with the path in str_path.
  if (BTN_action(W / 2.0f, 30.0f, 400.0f, 0, 0, "LOAD a product file you already saved to tweak or update it", "") &&
      BTN_opensave(opensave_open, product_file_type, str_path))
    p.io_product(str_path, 0);
}

// Gives out the live record, not a copy: writes through the reference reach the form at its next
// draw and go into the next save.
product_class& stor_upload_record() { return p; }
int* stor_upload_boxes() { return box; }
