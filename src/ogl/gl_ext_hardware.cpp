/*
 * Judges the finished capability flags, the version and the renderer name, and alerts the user.
 * First come the hard requirements, which end the program unless --force_run turns the alert into
 * a warning; then software renderers, which get a warning only. The probe calls it last, so the
 * capability report has already been handed to the log when the program exits here.
 */
#include <cstring>
#include <string>

#include "ogl/gl_ext_probe.h"
#include "shell/alerts.h"
#include "utl/cmdline.h"
#include "utl/translate.h"

namespace {

// The maker's contacts shown in the hardware alerts.
constexpr const char* maker_support_email = "support@tessaly-research.example";
constexpr const char* maker_web_address = "www.tessaly-research.example";

std::string tr(const char* text) { return UTL_translate_string(text); }

// Compares whole strings, so a longer renderer name does not match; a null renderer matches
// nothing.
bool renderer_is(const char* renderer, const char* name)
{
  return renderer && std::strcmp(renderer, name) == 0;
}

}  // namespace

void OGL_check_hardware_minimum(const OGL_extensions& e, int version, const char* renderer)
{
  // Later tests overwrite earlier ones, so only the last message that applies is shown.
  const char* message = nullptr;
  if (!e.multitex_avail && version <= 120)
    message = "Your graphics hardware cannot support Zarvex. Zarvex requires a graphics card with 16 MB of VRAM and multitexturing.";
  if (renderer_is(renderer, "GDI Generic")) message = "You do not have OpenGL drivers installed!";
  // The version test keeps --no_sblendf from causing a refusal on a driver of 1.4 (140) or later.
  if (!e.sblendf_avail && version <= 139)
    message = "Your graphics hardware cannot support Zarvex. Your card must at least support OpenGL 1.4 or higher.";

  if (message) {
    if (cmdline.has_option("--force_run"))
      MACIBM_alert(0, tr(message), tr("Your system does not meet Zarvex's hardware requirements."),
                   tr("You have used the force-run command inline option to run Zarvex anyway, but it may crash."),
                   tr("Go to ") + maker_web_address + tr(" for system requirements and tech support information."),
                   t_warn);
    else
      MACIBM_alert(0, tr(message), tr("First, try updating or re-installing your graphics drivers."),
                   tr("If this does not help, check your graphics card specifications."),
                   tr("For tech support, email ") + maker_support_email, t_exit);
  }

  // With a message set, this is reached only under --force_run, because t_exit does not return.
  // The names differ, so at most one warning appears.
  for (const char* software : {"GENERIC", "Generic", "generic", "Mesa GLX Indirect"}) {
    if (!renderer_is(renderer, software)) continue;
    MACIBM_alert(0, tr("I can not find a 3-D accelerator card that can handle OpenGL that has correctly installed drivers."),
                 tr("I will still let you run the simulator, but the frame rate will NOT allow for a good simulation."),
                 tr("For you to fly realistically, you must use Zarvex version Classic, or get a 3-D accelerator card that can handle OpenGL."),
                 tr("See ") + maker_web_address + tr(" for a list of the currently-compatible 3-D video cards."), t_warn);
  }
}
