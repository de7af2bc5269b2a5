#include "ogl/gl_ext.h"

#include "shell/alerts.h"

OGL_extensions glExt;

void OGL_extensions::threaded_ogl_failed()
{
  if (!threaded_avail) return;
  threaded_avail = 0;
  MACIBM_alert(0, "There was a problem setting up OpenGL.",
               "You can still fly, but you may experience pauses during flight while scenery loads.", "",
               "(Please send your log.txt file to Tessaly Research for debugging purposes.)", t_warn);
}
