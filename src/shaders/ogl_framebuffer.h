#pragma once
// An off-screen render target whose picture ends up in a numbered texture
// slot: drawing between begin_render and end_render lands in that texture.
// With framebuffer objects the slot's texture (four for a G-buffer) is
// attached to one; without them, or on request, the scene is drawn into the
// window's back buffer and copied into the texture at end_render. While a
// target is active the window record describes it, so viewport and 2-D
// code draws into it unchanged, and a scissor the window's drawing has on
// is put aside. Main thread only.
#include <cstdint>
#include <string>

#include "ogl/ogl_scissors.h"

class OGL_framebuffer {
 public:
  // Attachment flags of the constructor.
  static constexpr int attach_depth = 1;          // own depth renderbuffer unless one is shared
  static constexpr int attach_depth_stencil = 2;  // own depth-stencil renderbuffer unless one is shared
  static constexpr int attach_gbuffer = 4;        // four colour targets in slot .. slot + 3
  static constexpr int attach_depth_tex = 8;      // a depth texture in slot + 1

  // Creates GL objects only when framebuffer objects are available;
  // textures are made by the first begin_render. name is not copied.
  OGL_framebuffer(int tex_slot, uint32_t tex_flags, int attach_flags, int width, int height, unsigned shared_depth_rb,
                  unsigned shared_depth_stencil_rb, const char* name);
  ~OGL_framebuffer();
  OGL_framebuffer(const OGL_framebuffer&) = delete;
  OGL_framebuffer& operator=(const OGL_framebuffer&) = delete;

  // The next begin_render re-creates textures and storage at this size.
  void set_render_size(int width, int height);
  // Nonzero uses the framebuffer object when there is one; 0 copies from
  // the back buffer. Calls nest: each end_render returns to what its
  // begin_render found.
  void begin_render(int use_fbo);
  void end_render();
  // Copies the colour into dest (null: the window). Depth and stencil are
  // accepted for symmetry; no caller needs them, so nothing is copied.
  void blit_to(OGL_framebuffer* dest, int color, int depth, int stencil);
  // Describes the bound framebuffer in Log.txt; the status's token name.
  static std::string fbo_status(const char* name, unsigned status);

  int render_width() const { return mRenderWidth; }
  int render_height() const { return mRenderHeight; }
  int tex_slot() const { return mTexSlot; }
  unsigned fbo() const { return mFBO; }
  // The depth-stencil renderbuffer, to share with a target of the same size.
  unsigned depth_stencil_rb() const { return mDepthStencilRB; }

  // 0 the window or an 8-bit target, 1 a 16-bit float target, 2 the G-buffer.
  static inline int mTypeNow = 0;
  // The target drawn into now, null for the window.
  static inline OGL_framebuffer* mObjNow = nullptr;

 private:
  struct saved_window {
    float left = 0, bottom = 0, right = 0, top = 0, x_offset = 0;
    float x_pix = 0, y_pix = 0;
  };
  int copy_kind() const;
  void begin_copy_mode();
  void make_fbo_textures();
  void attach_and_check();
  void make_tex(int slot, uint32_t flags, int w, int h, const char* suffix);

  unsigned mFBO = 0;
  unsigned mDepthRB = 0;
  unsigned mDepthStencilRB = 0;
  int mPrevFBO = 0;
  int mUseFBO = 0;
  int mTexSlot;
  uint32_t mTexFlags;
  int mWidth, mHeight;
  int mRenderWidth, mRenderHeight;
  int mAllocated = 0;
  int mGBuffer;
  int mDepthTex;
  int mOwnsDepthRB = 0;
  int mOwnsDepthStencilRB = 0;
  const char* mName;
  int mPrevType = 0;
  OGL_framebuffer* mPrevObj = nullptr;
  saved_window mSavedWindow;
  // The window's scissor, off while the target draws its whole picture.
  ogl_scissor_state mSavedScissor;
};
