/*
 * Redirects drawing into textures, either through a framebuffer object or by copying the back
 * buffer. begin_render saves the current target and window record, makes or reuses the textures,
 * and points the window record at the target; end_render restores all that and finishes the
 * texture. The active target and its type are shared statics, and each object keeps the values it
 * replaced, so the calls must pair up in reverse order and an object cannot be nested inside
 * itself. blit_to copies a finished picture onward, by a framebuffer blit where the formats allow
 * it and otherwise by drawing a textured quad.
 */
#include "shaders/ogl_framebuffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <fstream>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/gl_token_name.h"
#include "ogl/ogl_viewport.h"
#include "shaders/ogl_legacy_shader.h"
#include "shaders/ogl_shader.h"
#include "shell/shell_globals.h"
#include "tex/tex_bind.h"
#include "tex/tex_flags.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/stats.h"

namespace {
constexpr uint32_t tex_float_bit = flag_float16;
constexpr uint32_t tex_mipmap_bit = flag_mipmap;
// The colour code of a depth-component texture: a target without colour.
constexpr uint32_t tex_depth_format = 7;

// Counts end_render calls on both the framebuffer and the copy path; the stat reads it through the
// pointer.
int g_fbo_flushes = 0;
UTL_stat g_fbo_flushes_stat(&g_fbo_flushes, "fbo/flush_per_frame", stat_per_frame);

// Asks GL instead of keeping a copy, so callers can restore whatever binding they found, including
// 0 for the window.
GLint current_fbo()
{
  GLint fbo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &fbo);
  return fbo;
}

// The size sent to GL: a tunable size from outside may be anything.
int clamp_size(int v)
{
  // 8192 stands in while the driver's limit is unknown. With that limit a width of 0 becomes 1 and
  // 10000 becomes 8192.
  const int max_size = glExt.max_texture_size > 0 ? glExt.max_texture_size : 8192;
  return v < 1 ? 1 : v > max_size ? max_size : v;
}

void bit_sizes(GLint r, GLint g, GLint b, GLint a, GLint d, GLint s)
{
  xer << "       Red: " << r << ", Green: " << g << ", Blue: " << b << " Alpha: " << a << "\n";
  xer << "       Depth bits: " << d << " Stencil: " << s << "\n";
}
}  // namespace

// A non-zero shared renderbuffer is used as it is and never marked as owned, so its creator must
// keep it alive as long as this target. The name pointer must stay valid too, since textures are
// named from it later.
OGL_framebuffer::OGL_framebuffer(int tex_slot, uint32_t tex_flags, int attach_flags, int width, int height,
                                 unsigned shared_depth_rb, unsigned shared_depth_stencil_rb, const char* name)
    : mDepthRB(shared_depth_rb),
      mDepthStencilRB(shared_depth_stencil_rb),
      mTexSlot(tex_slot),
      mTexFlags(tex_flags),
      mWidth(clamp_size(width)),
      mHeight(clamp_size(height)),
      mRenderWidth(mWidth),
      mRenderHeight(mHeight),
      mGBuffer((attach_flags & attach_gbuffer) != 0),
      // Both use the next slot: the G-buffer wins.
      mDepthTex((attach_flags & attach_depth_tex) != 0 && (attach_flags & attach_gbuffer) == 0),
      mName(name ? name : "")
{
  // mFBO then stays 0, which sends every begin_render to copy mode.
  if (!glExt.framebuf_avail) return;
  const GLint prev = current_fbo();
  glExt.glGenFramebuffersEXT(1, &mFBO);
  // Generating only reserves a name; the first bind creates the object. The previous binding is
  // put back at once, so constructing a target in the middle of a frame does not redirect drawing.
  glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mFBO);
  glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, prev);
  // Creates the renderbuffer without storage, which attach_and_check allocates once the size is
  // settled. The owns flag is what later lets the destructor delete it.
  auto own_rb = [](unsigned& rb, int& owns) {
    glExt.glGenRenderbuffersEXT(1, &rb);
    glExt.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, rb);
    glExt.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
    owns = 1;
  };
  if ((attach_flags & attach_depth) && !mDepthRB) own_rb(mDepthRB, mOwnsDepthRB);
  if ((attach_flags & attach_depth_stencil) && !mDepthStencilRB) own_rb(mDepthStencilRB, mOwnsDepthStencilRB);
}

OGL_framebuffer::~OGL_framebuffer()
{
  if (!glExt.framebuf_avail) return;
  // mFBO may already be 0 here, because begin_render deletes an object that turned out incomplete.
  if (mFBO) glExt.glDeleteFramebuffersEXT(1, &mFBO);
  if (mOwnsDepthRB) glExt.glDeleteRenderbuffersEXT(1, &mDepthRB);
  if (mOwnsDepthStencilRB) glExt.glDeleteRenderbuffersEXT(1, &mDepthStencilRB);
}

// Only records the numbers. begin_render compares them with the size of the loaded texture and
// rebuilds on a mismatch, so a call between begin_render and end_render does not affect the
// picture being drawn.
void OGL_framebuffer::set_render_size(int width, int height)
{
  mWidth = clamp_size(width);
  mHeight = clamp_size(height);
}

void OGL_framebuffer::make_tex(int slot, uint32_t flags, int w, int h, const char* suffix)
{
  std::string name = std::string("fbo-") + mName + suffix;
  // Texture names are kept below 1024 characters.
  if (name.size() > 1023) name.resize(1023);
  // The null pixel pointer is there because the contents come from rendering, not from an image.
  tman.load_texture_mem_idx(slot, static_cast<int>(flags), nullptr, w, h, name);
}

// Halves each side on its own until it fits the current window: a 1024 x 512 target in an 800 x
// 600 window becomes 512 x 512. Texture coordinates still span 0 to 1, so users of the texture
// need not know. It must run before begin_render overwrites wins.draw_dx and wins.draw_dy.
void OGL_framebuffer::begin_copy_mode()
{
  // The picture is drawn into the lower-left corner of the back buffer, so it must fit.
  while (mRenderWidth > wins.draw_dx && mRenderWidth > 1) mRenderWidth /= 2;
  while (mRenderHeight > wins.draw_dy && mRenderHeight > 1) mRenderHeight /= 2;
  // The texture must match the reduced size exactly, because end_render copies that many pixels
  // into it.
  if (!tman.tex_loaded(mTexSlot) || static_cast<int>(tman.tex_dx_tot(mTexSlot)) != mRenderWidth ||
      static_cast<int>(tman.tex_dy_tot(mTexSlot)) != mRenderHeight)
    make_tex(mTexSlot, mTexFlags | 0x80200, mRenderWidth, mRenderHeight, "-copytex");
}

void OGL_framebuffer::make_fbo_textures()
{
  // Tells begin_render that the framebuffer path has made its textures; one that only copy mode
  // put in the slot does not count as ready.
  mAllocated = 1;
  if (!mGBuffer) {
    make_tex(mTexSlot, mTexFlags | 0x84200, mWidth, mHeight, "-fbo");
  } else {
    // Position and normal get their own flags only when texture_rg is available; without it all
    // four textures use 0x8D602.
    const uint32_t rgba = glExt.texture_rg ? 0x8C602 : 0x8D602;
    const uint32_t rg = glExt.texture_rg ? 0x8D60A : 0x8D602;
    make_tex(mTexSlot, rgba, mWidth, mHeight, "-fbo_gbuf1_alb");
    make_tex(mTexSlot + 1, rg, mWidth, mHeight, "-fbo_gbuf1_pos");
    make_tex(mTexSlot + 2, rg, mWidth, mHeight, "-fbo_gbuf2_nrm");
    make_tex(mTexSlot + 3, rgba, mWidth, mHeight, "-fbo_gbuf3_lit");
  }
  // The low four bits are 7, the depth format. Slot + 1 is free here because the constructor
  // clears mDepthTex for a G-buffer.
  if (mDepthTex) make_tex(mTexSlot + 1, 0x84207, mWidth, mHeight, "-fbo_depth_tex");
}

// Works on whichever framebuffer is bound, so begin_render binds mFBO first. The textures must
// exist by then, since their GL names are looked up here; the completeness check itself is left to
// the caller.
void OGL_framebuffer::attach_and_check()
{
  auto attach_tex = [](GLenum point, int slot) {
    glExt.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, point, GL_TEXTURE_2D, tman.gl_name(slot), 0);
  };
  // Reallocates the renderbuffer at this target's size even when it is shared, which is why
  // targets sharing one must have the same size.
  auto storage = [this](unsigned rb, GLenum format) {
    glExt.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, rb);
    glExt.glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, format, mWidth, mHeight);
    glExt.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
  };
  // With no colour attachment, the draw and read buffers must be set to none, or the framebuffer
  // would be reported incomplete.
  if ((mTexFlags & 0xF) == tex_depth_format) {
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    attach_tex(GL_DEPTH_ATTACHMENT_EXT, mTexSlot);
  } else {
    attach_tex(GL_COLOR_ATTACHMENT0_EXT, mTexSlot);
    if (mGBuffer)
      for (int i = 1; i < 4; ++i) attach_tex(GL_COLOR_ATTACHMENT0_EXT + i, mTexSlot + i);
    if (mDepthTex) attach_tex(GL_DEPTH_ATTACHMENT_EXT, mTexSlot + 1);
    if (mDepthRB) {
      storage(mDepthRB, GL_DEPTH_COMPONENT24);
      glExt.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, mDepthRB);
    }
  }
  // One packed buffer serves both attachment points, and its depth part replaces any depth
  // attachment made above.
  if (mDepthStencilRB) {
    storage(mDepthStencilRB, GL_DEPTH24_STENCIL8_EXT);
    glExt.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                       mDepthStencilRB);
    glExt.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                       mDepthStencilRB);
  }
  // A new framebuffer object writes to attachment 0 alone. The list is stored in the object, so it
  // needs setting only when the attachments are made.
  if (mGBuffer && glExt.glDrawBuffersARB) {
    static const GLenum bufs[4] = {GL_COLOR_ATTACHMENT0_EXT, GL_COLOR_ATTACHMENT1_EXT, GL_COLOR_ATTACHMENT2_EXT,
                                   GL_COLOR_ATTACHMENT3_EXT};
    glExt.glDrawBuffersARB(4, bufs);
  }
}

void OGL_framebuffer::begin_render(int use_fbo)
{
  // Saved before being overwritten; end_render puts both back, which is what makes nesting work.
  mPrevType = mTypeNow;
  mPrevObj = mObjNow;
  mTypeNow = mGBuffer ? 2 : (mTexFlags & tex_float_bit) ? 1 : 0;
  mObjNow = this;
  mUseFBO = use_fbo;
  mSavedScissor = OGL_scissor_suspend();
  // Starts again from the full size, since an earlier copy-mode pass may have halved these.
  mRenderWidth = mWidth;
  mRenderHeight = mHeight;

  if (!use_fbo || !glExt.framebuf_avail || !mFBO) {
    // Recorded so that end_render takes the copy path even though the caller asked for a
    // framebuffer object.
    mUseFBO = 0;
    begin_copy_mode();
  } else {
    mPrevFBO = current_fbo();
    // The texture may have been unloaded, or set_render_size may have changed the size, since the
    // last pass; either one forces a rebuild.
    const bool ready = tman.tex_loaded(mTexSlot) && static_cast<int>(tman.tex_dx_tot(mTexSlot)) == mWidth &&
                       static_cast<int>(tman.tex_dy_tot(mTexSlot)) == mHeight && mAllocated;
    if (ready) {
      glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mFBO);
    } else {
      make_fbo_textures();
      glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mFBO);
      attach_and_check();
      const GLenum status = glExt.glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
      if (status != GL_FRAMEBUFFER_COMPLETE_EXT) {
        // Must run while the failed object is still bound, because fbo_status inspects the current
        // binding.
        fbo_status(mName, status);
        // Copy mode draws to the window's back buffer, so framebuffer 0 is bound. With mFBO at 0,
        // later calls skip straight to copy mode.
        glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        glExt.glDeleteFramebuffersEXT(1, &mFBO);
        mFBO = 0;
        mAllocated = 0;
        glExt.framebuf_failed();
        // The frame still gets its picture, from the back buffer.
        mUseFBO = 0;
        begin_copy_mode();
      }
    }
  }

  // Taken after begin_copy_mode, which still needs the outer window's size, and before the record
  // is changed below.
  mSavedWindow = {wins.log_l, wins.log_b, wins.log_r, wins.log_t, wins.x_center_off,
                  static_cast<float>(wins.draw_dx), static_cast<float>(wins.draw_dy)};
  wins.draw_dx = mRenderWidth;
  wins.draw_dy = mRenderHeight;
  wins.log_l = wins.log_b = wins.x_center_off = 0.0f;
  // Logical coordinates now equal pixels, with the origin at the lower left.
  wins.log_r = static_cast<float>(mRenderWidth);
  wins.log_t = static_cast<float>(mRenderHeight);
  TEX_reset_bind();
}

void OGL_framebuffer::end_render()
{
  ++g_fbo_flushes;
  wins.log_l = mSavedWindow.left;
  wins.log_b = mSavedWindow.bottom;
  wins.log_r = mSavedWindow.right;
  wins.log_t = mSavedWindow.top;
  wins.x_center_off = mSavedWindow.x_offset;
  // The pixel sizes were stored as floats, which hold integers of this range exactly, so the cast
  // loses nothing.
  wins.draw_dx = static_cast<int>(mSavedWindow.x_pix);
  wins.draw_dy = static_cast<int>(mSavedWindow.y_pix);
  mTypeNow = mPrevType;
  mObjNow = mPrevObj;
  mPrevObj = nullptr;

  // mUseFBO alone decides: a target nested in this one may have turned
  // framebuffer objects off meanwhile, and this one still has to rebind.
  if (!mUseFBO) {
    OGL_setstate(1, 1, 1, 1, 1, 1);
    tman.bind_ref(mTexSlot, 0, tex_mode_bind_only);
    // Reads from the lower-left corner of the back buffer, where copy mode drew, and fills the
    // whole of level 0.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, mRenderWidth, mRenderHeight);
  } else {
    glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mPrevFBO);
    // Drawing filled level 0 only, so the smaller levels are rebuilt from it, after the texture
    // has stopped being the render target.
    if (mTexFlags & tex_mipmap_bit) {
      OGL_setstate(1, 1, 1, 1, 1, 1);
      tman.bind_ref(mTexSlot, 0, tex_mode_bind_only);
      glExt.glGenerateMipmapEXT(GL_TEXTURE_2D);
    }
  }
  OGL_scissor_resume(mSavedScissor);
}

// Same numbering as mTypeNow, but for this object whether or not it is active, so blit_to can
// compare two targets.
int OGL_framebuffer::copy_kind() const { return mGBuffer ? 2 : (mTexFlags & tex_float_bit) ? 1 : 0; }

void OGL_framebuffer::blit_to(OGL_framebuffer* dest, int /*color*/, int /*depth*/, int /*stencil*/)
{
  const int dest_kind = dest ? dest->copy_kind() : 0;
  // A blit needs matching kinds. The window counts as 0, so a float target going to the window is
  // drawn as a quad, and a G-buffer source always is.
  bool blit = glExt.frameblit_avail && glExt.framebuf_avail && mFBO && !mGBuffer && copy_kind() == dest_kind;
  if (blit && !dest) {
    // A multisampled window cannot take a blit of a different sample count.
    const GLint prev = current_fbo();
    // GL_SAMPLES describes the bound framebuffer, so the window has to be bound for the query.
    glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, prev);
    if (samples >= 1) blit = false;
  }
  if (blit) {
    // A target that was never rendered to has no storage to blit into; an empty pass creates it.
    // The current target has already been through begin_render.
    if (dest && dest != mObjNow && !tman.tex_loaded(dest->mTexSlot)) {
      dest->begin_render(1);
      dest->end_render();
    }
    if (dest && !dest->mFBO) blit = false;  // its storage failed: draw instead
  }
  if (blit) {
    const GLint prev = current_fbo();
    glExt.glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, mFBO);
    glExt.glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, dest ? dest->mFBO : 0);
    const int dw = dest ? dest->mWidth : wins.draw_dx;
    const int dh = dest ? dest->mHeight : wins.draw_dy;
    // Linear filtering smooths the picture when the sizes differ. GL allows it for colour only;
    // adding depth or stencil bits would require GL_NEAREST.
    glExt.glBlitFramebufferEXT(0, 0, mWidth, mHeight, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, prev);
    return;
  }

  // When dest is already the current target, the quad goes straight into it without a nested pass.
  const bool switch_target = dest && dest != mObjNow;
  if (switch_target) dest->begin_render(1);
  glPushAttrib(GL_VIEWPORT_BIT);
  OGL_screensize(2, 0, 0, 0, 0);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Read after the switch, so this is the size of the destination and the quad covers all of it.
  const float w = static_cast<float>(wins.draw_dx), h = static_cast<float>(wins.draw_dy);
  glOrtho(0, w, 0, h, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  OGL_set_legacy_shader(1, 1, 1, 0, 1, 1);
  tman.bind_ref(mTexSlot, 0, tex_mode_bind_only);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  // Texture corner (0, 0) lands on the lower-left pixel corner and (1, 1) on the upper right, so
  // the picture stays upright and is stretched to fit.
  glTexCoord2f(0, 0), glVertex2f(0, 0);
  glTexCoord2f(0, 1), glVertex2f(0, h);
  glTexCoord2f(1, 1), glVertex2f(w, h);
  glTexCoord2f(1, 0), glVertex2f(w, 0);
  glEnd();
  OGL_shader::unbind_shaders();
  // Each matrix stack is popped in its own mode; GL is left in modelview mode.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  if (switch_target) dest->end_render();
}

// Reports on the framebuffer bound at the time of the call; name is only a label for the log. The
// bindings it changes while looking are restored.
std::string OGL_framebuffer::fbo_status(const char* name, unsigned status)
{
  const GLint fbo = current_fbo();
  // Binding 0 is the window, which has no attached objects to list.
  if (fbo && glExt.glIsFramebufferEXT(fbo)) {
    xer << "Info for FBO: " << fbo << " (" << name << ")\n";
    // point_names runs parallel to this array, so a change to one needs the same change in the
    // other, and in the loop's count of 7.
    static const GLenum points[] = {GL_COLOR_ATTACHMENT0_EXT, GL_COLOR_ATTACHMENT1_EXT, GL_COLOR_ATTACHMENT2_EXT,
                                    GL_COLOR_ATTACHMENT3_EXT, GL_COLOR_ATTACHMENT4_EXT, GL_STENCIL_ATTACHMENT_EXT,
                                    GL_DEPTH_ATTACHMENT_EXT};
    static const char* const point_names[] = {"GL_COLOR_ATTACHMENT0_EXT", "GL_COLOR_ATTACHMENT1_EXT",
                                              "GL_COLOR_ATTACHMENT2_EXT", "GL_COLOR_ATTACHMENT3_EXT",
                                              "GL_COLOR_ATTACHMENT4_EXT", "GL_STENCIL_ATTACHMENT_EXT",
                                              "GL_DEPTH_ATTACHMENT_EXT"};
    for (int i = 0; i < 7; ++i) {
      GLint type = 0, handle = 0;
      glExt.glGetFramebufferAttachmentParameterivEXT(GL_FRAMEBUFFER_EXT, points[i],
                                                     GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE_EXT, &type);
      // An empty point has no object name to query, so the type is checked first.
      if (type == GL_NONE) {
        xer << "   Attachment " << point_names[i] << ": 0\n";
        continue;
      }
      glExt.glGetFramebufferAttachmentParameterivEXT(GL_FRAMEBUFFER_EXT, points[i],
                                                     GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME_EXT, &handle);
      if (type == GL_RENDERBUFFER_EXT) {
        xer << "   Attachment " << point_names[i] << ": GL_RENDERBUFFER " << handle << "\n";
        if (!glExt.glIsRenderbufferEXT(handle)) {
          xer << "       WARNING: this is not a valid Render Buffer!";
          continue;
        }
        // Renderbuffer parameters can be read only from the bound one, hence the save and restore
        // around the queries.
        GLint prev_rb = 0;
        glGetIntegerv(GL_RENDERBUFFER_BINDING_EXT, &prev_rb);
        glExt.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, handle);
        GLint v[9] = {};
        // The order fixes the meaning of v: 0 and 1 are the size, 2 the format, and 3 to 8 the bit
        // counts passed to bit_sizes.
        const GLenum q[9] = {GL_RENDERBUFFER_WIDTH_EXT,      GL_RENDERBUFFER_HEIGHT_EXT,
                             GL_RENDERBUFFER_INTERNAL_FORMAT_EXT, GL_RENDERBUFFER_RED_SIZE_EXT,
                             GL_RENDERBUFFER_GREEN_SIZE_EXT, GL_RENDERBUFFER_BLUE_SIZE_EXT,
                             GL_RENDERBUFFER_ALPHA_SIZE_EXT, GL_RENDERBUFFER_DEPTH_SIZE_EXT,
                             GL_RENDERBUFFER_STENCIL_SIZE_EXT};
        for (int k = 0; k < 9; ++k) glExt.glGetRenderbufferParameterivEXT(GL_RENDERBUFFER_EXT, q[k], &v[k]);
        glExt.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, prev_rb);
        xer << "       " << v[0] << " x " << v[1] << " format = " << OGL_get_token_name(v[2]) << "\n";
        bit_sizes(v[3], v[4], v[5], v[6], v[7], v[8]);
      } else {
        xer << "   Attachment " << point_names[i] << ": GL_TEXTURE " << handle << "\n";
        if (!glIsTexture(handle)) {
          xer << "       WARNING: this is nota valid texture!";
          continue;
        }
        GLint level = 0, prev_tex = 0;
        glExt.glGetFramebufferAttachmentParameterivEXT(GL_FRAMEBUFFER_EXT, points[i],
                                                       GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL_EXT, &level);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &prev_tex);
        // Bound directly, not through tman, so the old texture has to be put back for later
        // drawing.
        glBindTexture(GL_TEXTURE_2D, handle);
        GLint v[9] = {};
        const GLenum q[9] = {GL_TEXTURE_WIDTH,      GL_TEXTURE_HEIGHT,     GL_TEXTURE_INTERNAL_FORMAT,
                             GL_TEXTURE_RED_SIZE,   GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE,
                             GL_TEXTURE_ALPHA_SIZE, GL_TEXTURE_DEPTH_SIZE, GL_TEXTURE_STENCIL_SIZE};
        for (int k = 0; k < 9; ++k) glGetTexLevelParameteriv(GL_TEXTURE_2D, level, q[k], &v[k]);
        glBindTexture(GL_TEXTURE_2D, prev_tex);
        xer << "       Mip level " << level << ": " << v[0] << " x " << v[1]
            << " format = " << OGL_get_token_name(v[2]) << "\n";
        bit_sizes(v[3], v[4], v[5], v[6], v[7], v[8]);
      }
    }
  } else {
    xer << "FBO " << name << " ID: " << fbo << " is not a real FBO object.\n";
  }
  // The token is returned for a complete framebuffer too; only a failure adds the extra log line.
  const std::string token = OGL_get_token_name(status);
  if (status != GL_FRAMEBUFFER_COMPLETE_EXT) xer << "Failed with: " << token << "\n";
  return token;
}
