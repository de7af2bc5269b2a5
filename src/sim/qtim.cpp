/*
 * Lets callers drive the recorder unconditionally: the capture calls return at once, while the
 * window shows a notice.
 */
#include "sim/qtim.h"

#include "ogl/ogl_viewport.h"
#include "ui/btn_window.h"
#include "utl/translate.h"

qtim_class qtim;

namespace {

constexpr int notice_style = 18;
constexpr float notice_height = 296.0f;

}  // namespace

void qtim_class::mov_toggle(int) {}

// Cannot be emptied like its neighbours, since the finished frame is presented through it.
void qtim_class::mov_per_frame() { OGL_sbuff(); }

void qtim_class::mov_memorize_screen() {}

void qtim_class::mov_compress_screen(float) {}

void qtim_class::mov_stop_thread() {}

void qtim_class::qtim_wind()
{
  BTN_fillwin(1, 24);
  BTN_subwin(0.0f, notice_style, -1.0f, -1.0f, -1.0f, notice_height,
             UTL_translate_string("NO QUICKTIME MOVIES FOR LINUX... SORRY!"), nullptr, nullptr);
}
