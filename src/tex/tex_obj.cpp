#include "tex/tex_obj.h"

// No texture is released off the main thread yet, so none waits here.
void TEX_obj::delete_some_texes() {}
