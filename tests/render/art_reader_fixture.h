#pragma once
// Art-asset definitions read for real: a scenery package in a temporary
// install folder, a GL context for the texture loads the readers start,
// the log captured and alerts recorded.
#include "support/gl_test_context.h"

#include <memory>
#include <string>
#include <vector>

#include "files/scenery_fixture.h"
#include "ogl/gl_ext.h"
#include "render/release_textures.h"
#include "support/test_images.h"
#include "tex/tman.h"
#include "tiles/resource_mgr.h"
#include "utl/xmap.h"

// Counts what a reader hands over.
class tex_collector : public REN_resource_mgr {
 public:
  void accum_cus_tex(TEX_obj* tex) override
  {
    if (tex) texes.push_back(tex);
  }
  void accum_cus_obj(obj_mod_struct*) override {}
  void accum_cus_objs(const std::vector<obj_mod_struct*>&) override {}
  std::vector<TEX_obj*> texes;
};

class art_reader_test : public scenery_test {
 protected:
  static constexpr const char* pkg = "Custom Scenery/P/";

  void SetUp() override
  {
    gl = std::make_unique<gl_test_context>();
    if (!gl->ok()) GTEST_SKIP() << "no display";
    saved_ext_ = glExt;
    glExt.init_extensions();
    tman.TEX_init();
    scenery_packages = {pkg};
    package_is_custom = {1};
    package_problems = {0};
  }
  void TearDown() override
  {
    if (gl && gl->ok()) {
      release_dynamic_textures();
      glExt = saved_ext_;
    }
    gl.reset();
  }

  // A 2 x 2 RGB PNG of one colour below the install folder.
  void image(const std::string& rel, uint8_t r = 200, uint8_t g = 100, uint8_t b = 50) const
  {
    test_image img(2, 2, 3);
    for (int i = 0; i < 4; ++i) {
      img.pixels[size_t(i) * 3] = r;
      img.pixels[size_t(i) * 3 + 1] = g;
      img.pixels[size_t(i) * 3 + 2] = b;
    }
    std::filesystem::create_directories((tmp.path() / rel).parent_path());
    write_test_png(tmp.path() / rel, img);
  }

  // A scanner on one line of text, written into the package as def.txt.
  std::unique_ptr<xmap_class> line(const std::string& text)
  {
    put(std::string(pkg) + "def.txt", text);
    return std::make_unique<xmap_class>(std::string(pkg) + "def.txt");
  }

  // Whether a scenery error was logged.
  bool logged(const std::string& text) { return log().find(text) != std::string::npos; }

  std::unique_ptr<gl_test_context> gl;
  tex_collector mgr;

 private:
  OGL_extensions saved_ext_;
};
