#pragma once
// A probed GL context with an install folder of its own: shader files are
// written under its "Resources/shaders/", Log.txt goes there too, alerts are
// caught, and the program-binding and uniform entry points are counted.
#include "support/gl_test_context.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "ogl/gl_ext.h"
#include "shaders/ogl_shader.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/gl_full_quad.h"
#include "support/temp_dir.h"

namespace shader_test_calls {
inline int use_program = 0;
inline int uniform = 0;
inline PFNGLUSEPROGRAMOBJECTARBPROC real_use_program = nullptr;
inline PFNGLUNIFORM1IARBPROC real_1i = nullptr;
inline PFNGLUNIFORM1FARBPROC real_1f = nullptr;
inline PFNGLUNIFORM2FARBPROC real_2f = nullptr;
inline PFNGLUNIFORM3FARBPROC real_3f = nullptr;
inline PFNGLUNIFORM4FARBPROC real_4f = nullptr;
inline void APIENTRY use_program_counted(GLhandleARB p) { ++use_program, real_use_program(p); }
inline void APIENTRY uniform1i_counted(GLint l, GLint v) { ++uniform, real_1i(l, v); }
inline void APIENTRY uniform1f_counted(GLint l, GLfloat v) { ++uniform, real_1f(l, v); }
inline void APIENTRY uniform2f_counted(GLint l, GLfloat a, GLfloat b) { ++uniform, real_2f(l, a, b); }
inline void APIENTRY uniform3f_counted(GLint l, GLfloat a, GLfloat b, GLfloat c) { ++uniform, real_3f(l, a, b, c); }
inline void APIENTRY uniform4f_counted(GLint l, GLfloat a, GLfloat b, GLfloat c, GLfloat d)
{
  ++uniform, real_4f(l, a, b, c, d);
}
}  // namespace shader_test_calls

// Mesa's driver keeps records of compiled programs in its globals; were it
// unloaded when a test closes its display, the leak checker would report
// them as lost. Keep it loaded for the life of the process.
inline void keep_gl_driver_loaded()
{
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) -> int {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.ends_with("_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

// A vertex and fragment stage in one file that paints the colour COLOR
// (a vec4 expression the caller defines) over the viewport.
inline const char* const paint_glsl =
    "#if VSHADER\n"
    "void main() { gl_Position = gl_Vertex; }\n"
    "#endif\n"
    "#if FSHADER\n"
    "void main() { gl_FragColor = COLOR; }\n"
    "#endif\n";

class shader_test : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    ASSERT_TRUE(glExt.glsl_avail) << "the driver offers no GLSL";
    keep_gl_driver_loaded();
    saved_app_path_ = app_path;
    app_path = dir.str();
    std::filesystem::create_directories(dir.path() / "Resources/shaders");
    if (xer.is_open()) xer.close();
    xer.open(dir.path() / "Log.txt", std::ios::out | std::ios::trunc);
    namespace c = shader_test_calls;
    c::use_program = c::uniform = 0;
    c::real_use_program = std::exchange(glExt.glUseProgramObjectARB, c::use_program_counted);
    c::real_1i = std::exchange(glExt.glUniform1iARB, c::uniform1i_counted);
    c::real_1f = std::exchange(glExt.glUniform1fARB, c::uniform1f_counted);
    c::real_2f = std::exchange(glExt.glUniform2fARB, c::uniform2f_counted);
    c::real_3f = std::exchange(glExt.glUniform3fARB, c::uniform3f_counted);
    c::real_4f = std::exchange(glExt.glUniform4fARB, c::uniform4f_counted);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override
  {
    if (gl) {
      OGL_shader::unbind_shaders();
      xer.close();
      app_path = saved_app_path_;
    }
    gl_probed_test::TearDown();
  }

  void write_shader(const std::string& name, const std::string& text) const
  {
    dir.write("Resources/shaders/" + name, text);
  }
  std::string read_file(const std::string& relative) const
  {
    std::ifstream in(dir.path() / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string log_text()
  {
    xer.flush();
    return read_file("Log.txt");
  }
  // Draws a quad over the viewport with what is bound and reads the centre.
  std::array<unsigned char, 4> paint()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    draw_full_viewport_quad();
    return gl->pixel(gl->width() / 2, gl->height() / 2);
  }

  temp_dir dir;
  alert_catcher alerts;

 private:
  std::string saved_app_path_;
};
