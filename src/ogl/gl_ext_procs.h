/*
 * Expands one table of functions in two ways: OGL_extensions makes each entry a pointer member
 * that starts null, and gl_ext_load.cpp makes it a row with gate, lookup name and setter. The
 * loader recognises a group by neighbouring rows with the same gate, so a gate's entries belong
 * together. One missing function clears the gate for its group, though the others are still
 * stored. Options may clear a gate after loading, so the flag, not the pointer, tells whether a
 * feature is on. Adding or removing an entry changes the total checked against
 * expected_entry_points.
 */
#pragma once
// The extension entry points, one list per gate flag, in loading order.
// Each entry is X(gate flag, pointer type, function name); the one list
// declares the pointers of OGL_extensions and drives their loading, so the
// two can never disagree.
#include <GL/gl.h>
#include <GL/glext.h>

// This group must not be the last one, because the loader drops pbo_avail when it moves from this
// gate to the next. Pixel buffers have no list of their own: they use these same calls with other
// buffer targets. --disable-vbo clears the flag before loading and leaves the pointers null, while
// --no_vbos clears it afterwards and leaves them set. The ARB names are looked up even when the
// flag came from version 1.5 or later.
#define OGL_VBO_PROCS(X)                                              \
  X(vbo_avail, PFNGLBINDBUFFERARBPROC, glBindBufferARB)               \
  X(vbo_avail, PFNGLDELETEBUFFERSARBPROC, glDeleteBuffersARB)         \
  X(vbo_avail, PFNGLGENBUFFERSARBPROC, glGenBuffersARB)               \
  X(vbo_avail, PFNGLISBUFFERARBPROC, glIsBufferARB)                   \
  X(vbo_avail, PFNGLBUFFERDATAARBPROC, glBufferDataARB)               \
  X(vbo_avail, PFNGLBUFFERSUBDATAARBPROC, glBufferSubDataARB)         \
  X(vbo_avail, PFNGLGETBUFFERSUBDATAARBPROC, glGetBufferSubDataARB)   \
  X(vbo_avail, PFNGLMAPBUFFERARBPROC, glMapBufferARB)                 \
  X(vbo_avail, PFNGLUNMAPBUFFERARBPROC, glUnmapBufferARB)             \
  X(vbo_avail, PFNGLGETBUFFERPARAMETERIVARBPROC, glGetBufferParameterivARB) \
  X(vbo_avail, PFNGLGETBUFFERPOINTERVARBPROC, glGetBufferPointervARB)

// Serves fragment programs as well: the program calls take a target argument, so fprog_avail has
// no list and OGL_apply_dependencies clears it when this group fails. The probe itself needs
// glGetProgramivARB from here to read the native limits of both kinds, so loading has to come
// before those queries. The generic attribute calls, which GLSL vertex shaders also use, hang on
// this gate too; they stay null on a driver that does not name GL_ARB_vertex_program, whatever its
// version.
#define OGL_VPROG_PROCS(X)                                                        \
  X(vprog_avail, PFNGLVERTEXATTRIB1DARBPROC, glVertexAttrib1dARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB1DVARBPROC, glVertexAttrib1dvARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB1FARBPROC, glVertexAttrib1fARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB1FVARBPROC, glVertexAttrib1fvARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB1SARBPROC, glVertexAttrib1sARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB1SVARBPROC, glVertexAttrib1svARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB2DARBPROC, glVertexAttrib2dARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB2DVARBPROC, glVertexAttrib2dvARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB2FARBPROC, glVertexAttrib2fARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB2FVARBPROC, glVertexAttrib2fvARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB2SARBPROC, glVertexAttrib2sARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB2SVARBPROC, glVertexAttrib2svARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB3DARBPROC, glVertexAttrib3dARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB3DVARBPROC, glVertexAttrib3dvARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB3FARBPROC, glVertexAttrib3fARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB3FVARBPROC, glVertexAttrib3fvARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB3SARBPROC, glVertexAttrib3sARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB3SVARBPROC, glVertexAttrib3svARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB4NBVARBPROC, glVertexAttrib4NbvARB)             \
  X(vprog_avail, PFNGLVERTEXATTRIB4NIVARBPROC, glVertexAttrib4NivARB)             \
  X(vprog_avail, PFNGLVERTEXATTRIB4NSVARBPROC, glVertexAttrib4NsvARB)             \
  X(vprog_avail, PFNGLVERTEXATTRIB4NUBARBPROC, glVertexAttrib4NubARB)             \
  X(vprog_avail, PFNGLVERTEXATTRIB4NUBVARBPROC, glVertexAttrib4NubvARB)           \
  X(vprog_avail, PFNGLVERTEXATTRIB4NUIVARBPROC, glVertexAttrib4NuivARB)           \
  X(vprog_avail, PFNGLVERTEXATTRIB4NUSVARBPROC, glVertexAttrib4NusvARB)           \
  X(vprog_avail, PFNGLVERTEXATTRIB4BVARBPROC, glVertexAttrib4bvARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB4DARBPROC, glVertexAttrib4dARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB4DVARBPROC, glVertexAttrib4dvARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB4FARBPROC, glVertexAttrib4fARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB4FVARBPROC, glVertexAttrib4fvARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB4IVARBPROC, glVertexAttrib4ivARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB4SARBPROC, glVertexAttrib4sARB)                 \
  X(vprog_avail, PFNGLVERTEXATTRIB4SVARBPROC, glVertexAttrib4svARB)               \
  X(vprog_avail, PFNGLVERTEXATTRIB4UBVARBPROC, glVertexAttrib4ubvARB)             \
  X(vprog_avail, PFNGLVERTEXATTRIB4UIVARBPROC, glVertexAttrib4uivARB)             \
  X(vprog_avail, PFNGLVERTEXATTRIB4USVARBPROC, glVertexAttrib4usvARB)             \
  X(vprog_avail, PFNGLVERTEXATTRIBPOINTERARBPROC, glVertexAttribPointerARB)       \
  X(vprog_avail, PFNGLENABLEVERTEXATTRIBARRAYARBPROC, glEnableVertexAttribArrayARB)   \
  X(vprog_avail, PFNGLDISABLEVERTEXATTRIBARRAYARBPROC, glDisableVertexAttribArrayARB) \
  X(vprog_avail, PFNGLPROGRAMSTRINGARBPROC, glProgramStringARB)                   \
  X(vprog_avail, PFNGLBINDPROGRAMARBPROC, glBindProgramARB)                       \
  X(vprog_avail, PFNGLDELETEPROGRAMSARBPROC, glDeleteProgramsARB)                 \
  X(vprog_avail, PFNGLGENPROGRAMSARBPROC, glGenProgramsARB)                       \
  X(vprog_avail, PFNGLPROGRAMENVPARAMETER4DARBPROC, glProgramEnvParameter4dARB)   \
  X(vprog_avail, PFNGLPROGRAMENVPARAMETER4DVARBPROC, glProgramEnvParameter4dvARB) \
  X(vprog_avail, PFNGLPROGRAMENVPARAMETER4FARBPROC, glProgramEnvParameter4fARB)   \
  X(vprog_avail, PFNGLPROGRAMENVPARAMETER4FVARBPROC, glProgramEnvParameter4fvARB) \
  X(vprog_avail, PFNGLPROGRAMLOCALPARAMETER4DARBPROC, glProgramLocalParameter4dARB)   \
  X(vprog_avail, PFNGLPROGRAMLOCALPARAMETER4DVARBPROC, glProgramLocalParameter4dvARB) \
  X(vprog_avail, PFNGLPROGRAMLOCALPARAMETER4FARBPROC, glProgramLocalParameter4fARB)   \
  X(vprog_avail, PFNGLPROGRAMLOCALPARAMETER4FVARBPROC, glProgramLocalParameter4fvARB) \
  X(vprog_avail, PFNGLGETPROGRAMENVPARAMETERDVARBPROC, glGetProgramEnvParameterdvARB) \
  X(vprog_avail, PFNGLGETPROGRAMENVPARAMETERFVARBPROC, glGetProgramEnvParameterfvARB) \
  X(vprog_avail, PFNGLGETPROGRAMLOCALPARAMETERDVARBPROC, glGetProgramLocalParameterdvARB) \
  X(vprog_avail, PFNGLGETPROGRAMLOCALPARAMETERFVARBPROC, glGetProgramLocalParameterfvARB) \
  X(vprog_avail, PFNGLGETPROGRAMIVARBPROC, glGetProgramivARB)                     \
  X(vprog_avail, PFNGLGETPROGRAMSTRINGARBPROC, glGetProgramStringARB)             \
  X(vprog_avail, PFNGLGETVERTEXATTRIBDVARBPROC, glGetVertexAttribdvARB)           \
  X(vprog_avail, PFNGLGETVERTEXATTRIBFVARBPROC, glGetVertexAttribfvARB)           \
  X(vprog_avail, PFNGLGETVERTEXATTRIBIVARBPROC, glGetVertexAttribivARB)           \
  X(vprog_avail, PFNGLGETVERTEXATTRIBPOINTERVARBPROC, glGetVertexAttribPointervARB) \
  X(vprog_avail, PFNGLISPROGRAMARBPROC, glIsProgramARB)

// Results arrive later than the draw calls they count. Reading GL_QUERY_RESULT_ARB through
// glGetQueryObjectuivARB waits for the card, whereas GL_QUERY_RESULT_AVAILABLE_ARB tells without
// waiting whether the count is ready. --no_pixel_counters clears the flag after loading, so these
// pointers may be set while the feature is off.
#define OGL_OCCLUDE_PROCS(X)                                          \
  X(occlude_avail, PFNGLGENQUERIESARBPROC, glGenQueriesARB)           \
  X(occlude_avail, PFNGLDELETEQUERIESARBPROC, glDeleteQueriesARB)     \
  X(occlude_avail, PFNGLISQUERYARBPROC, glIsQueryARB)                 \
  X(occlude_avail, PFNGLBEGINQUERYARBPROC, glBeginQueryARB)           \
  X(occlude_avail, PFNGLENDQUERYARBPROC, glEndQueryARB)               \
  X(occlude_avail, PFNGLGETQUERYIVARBPROC, glGetQueryivARB)           \
  X(occlude_avail, PFNGLGETQUERYOBJECTIVARBPROC, glGetQueryObjectivARB) \
  X(occlude_avail, PFNGLGETQUERYOBJECTUIVARBPROC, glGetQueryObjectuivARB)

// The base of GLSL use: if one function is missing here, OGL_apply_dependencies clears the vertex,
// fragment and geometry shader flags and then glsl_avail. Shaders and programs share one handle
// type in this extension, which is why a single delete call and a single info log call cover both.
// The uniform setters act on the program made current by glUseProgramObjectARB, not on a handle
// argument, so that call has to come first. A uniform the linker removed has location -1, which
// the setters ignore.
#define OGL_SHAD_OBJS_PROCS(X)                                                  \
  X(shad_objs_avail, PFNGLDELETEOBJECTARBPROC, glDeleteObjectARB)               \
  X(shad_objs_avail, PFNGLGETHANDLEARBPROC, glGetHandleARB)                     \
  X(shad_objs_avail, PFNGLDETACHOBJECTARBPROC, glDetachObjectARB)               \
  X(shad_objs_avail, PFNGLCREATESHADEROBJECTARBPROC, glCreateShaderObjectARB)   \
  X(shad_objs_avail, PFNGLSHADERSOURCEARBPROC, glShaderSourceARB)               \
  X(shad_objs_avail, PFNGLCOMPILESHADERARBPROC, glCompileShaderARB)             \
  X(shad_objs_avail, PFNGLCREATEPROGRAMOBJECTARBPROC, glCreateProgramObjectARB) \
  X(shad_objs_avail, PFNGLATTACHOBJECTARBPROC, glAttachObjectARB)               \
  X(shad_objs_avail, PFNGLLINKPROGRAMARBPROC, glLinkProgramARB)                 \
  X(shad_objs_avail, PFNGLUSEPROGRAMOBJECTARBPROC, glUseProgramObjectARB)       \
  X(shad_objs_avail, PFNGLVALIDATEPROGRAMARBPROC, glValidateProgramARB)         \
  X(shad_objs_avail, PFNGLUNIFORM1FARBPROC, glUniform1fARB)                     \
  X(shad_objs_avail, PFNGLUNIFORM2FARBPROC, glUniform2fARB)                     \
  X(shad_objs_avail, PFNGLUNIFORM3FARBPROC, glUniform3fARB)                     \
  X(shad_objs_avail, PFNGLUNIFORM4FARBPROC, glUniform4fARB)                     \
  X(shad_objs_avail, PFNGLUNIFORM1IARBPROC, glUniform1iARB)                     \
  X(shad_objs_avail, PFNGLUNIFORM2IARBPROC, glUniform2iARB)                     \
  X(shad_objs_avail, PFNGLUNIFORM3IARBPROC, glUniform3iARB)                     \
  X(shad_objs_avail, PFNGLUNIFORM4IARBPROC, glUniform4iARB)                     \
  X(shad_objs_avail, PFNGLUNIFORM1FVARBPROC, glUniform1fvARB)                   \
  X(shad_objs_avail, PFNGLUNIFORM2FVARBPROC, glUniform2fvARB)                   \
  X(shad_objs_avail, PFNGLUNIFORM3FVARBPROC, glUniform3fvARB)                   \
  X(shad_objs_avail, PFNGLUNIFORM4FVARBPROC, glUniform4fvARB)                   \
  X(shad_objs_avail, PFNGLUNIFORM1IVARBPROC, glUniform1ivARB)                   \
  X(shad_objs_avail, PFNGLUNIFORM2IVARBPROC, glUniform2ivARB)                   \
  X(shad_objs_avail, PFNGLUNIFORM3IVARBPROC, glUniform3ivARB)                   \
  X(shad_objs_avail, PFNGLUNIFORM4IVARBPROC, glUniform4ivARB)                   \
  X(shad_objs_avail, PFNGLUNIFORMMATRIX2FVARBPROC, glUniformMatrix2fvARB)       \
  X(shad_objs_avail, PFNGLUNIFORMMATRIX3FVARBPROC, glUniformMatrix3fvARB)       \
  X(shad_objs_avail, PFNGLUNIFORMMATRIX4FVARBPROC, glUniformMatrix4fvARB)       \
  X(shad_objs_avail, PFNGLGETOBJECTPARAMETERFVARBPROC, glGetObjectParameterfvARB) \
  X(shad_objs_avail, PFNGLGETOBJECTPARAMETERIVARBPROC, glGetObjectParameterivARB) \
  X(shad_objs_avail, PFNGLGETINFOLOGARBPROC, glGetInfoLogARB)                   \
  X(shad_objs_avail, PFNGLGETATTACHEDOBJECTSARBPROC, glGetAttachedObjectsARB)   \
  X(shad_objs_avail, PFNGLGETUNIFORMLOCATIONARBPROC, glGetUniformLocationARB)   \
  X(shad_objs_avail, PFNGLGETACTIVEUNIFORMARBPROC, glGetActiveUniformARB)       \
  X(shad_objs_avail, PFNGLGETUNIFORMFVARBPROC, glGetUniformfvARB)               \
  X(shad_objs_avail, PFNGLGETUNIFORMIVARBPROC, glGetUniformivARB)               \
  X(shad_objs_avail, PFNGLGETSHADERSOURCEARBPROC, glGetShaderSourceARB)

// Sets the input and output primitive types and the vertex limit of a geometry stage; the values
// take effect at the next link, so they must be set before it. The flag is also set by the ARB
// extension name, yet the EXT function name is the one looked up. The group is loaded even when a
// shader object function was missing, and its flag is cleared afterwards by
// OGL_apply_dependencies.
#define OGL_GSHADER_PROCS(X) X(gshader_avail, PFNGLPROGRAMPARAMETERIEXTPROC, glProgramParameteriEXT)

// The driver decides the layout of a bindable uniform, so the buffer size and the offsets of its
// members have to be asked for through the two query calls instead of being computed. The flag
// comes from the extension name alone, and after loading no dependency or option changes it.
#define OGL_BUNIFORM_PROCS(X)                                                 \
  X(buniform_avail, PFNGLUNIFORMBUFFEREXTPROC, glUniformBufferEXT)            \
  X(buniform_avail, PFNGLGETUNIFORMBUFFERSIZEEXTPROC, glGetUniformBufferSizeEXT) \
  X(buniform_avail, PFNGLGETUNIFORMOFFSETEXTPROC, glGetUniformOffsetEXT)

// Attribute locations bound by name take effect only at the next link of the program. A missing
// function clears vshader_avail, and with it glsl_avail. Fragment shaders need no list of their
// own, since the shader object calls cover them. The calls that feed the attributes are in the
// vprog_avail group.
#define OGL_VSHADER_PROCS(X)                                                  \
  X(vshader_avail, PFNGLBINDATTRIBLOCATIONARBPROC, glBindAttribLocationARB)   \
  X(vshader_avail, PFNGLGETACTIVEATTRIBARBPROC, glGetActiveAttribARB)         \
  X(vshader_avail, PFNGLGETATTRIBLOCATIONARBPROC, glGetAttribLocationARB)

// The flag may come from version 3.0 or from the EXT or ARB extension, but the EXT names are
// looked up in each case, and one null answer switches framebuffers off. Even with the flag on, a
// combination of attachments may be refused by the driver, which glCheckFramebufferStatusEXT
// reports; framebuf_failed withdraws the feature at run time. glGenerateMipmapEXT belongs to this
// gate and not to automini_avail, which stands for the older automatic generation.
#define OGL_FRAMEBUF_PROCS(X)                                                             \
  X(framebuf_avail, PFNGLISRENDERBUFFEREXTPROC, glIsRenderbufferEXT)                      \
  X(framebuf_avail, PFNGLBINDRENDERBUFFEREXTPROC, glBindRenderbufferEXT)                  \
  X(framebuf_avail, PFNGLDELETERENDERBUFFERSEXTPROC, glDeleteRenderbuffersEXT)            \
  X(framebuf_avail, PFNGLGENRENDERBUFFERSEXTPROC, glGenRenderbuffersEXT)                  \
  X(framebuf_avail, PFNGLRENDERBUFFERSTORAGEEXTPROC, glRenderbufferStorageEXT)            \
  X(framebuf_avail, PFNGLGETRENDERBUFFERPARAMETERIVEXTPROC, glGetRenderbufferParameterivEXT) \
  X(framebuf_avail, PFNGLISFRAMEBUFFEREXTPROC, glIsFramebufferEXT)                        \
  X(framebuf_avail, PFNGLBINDFRAMEBUFFEREXTPROC, glBindFramebufferEXT)                    \
  X(framebuf_avail, PFNGLDELETEFRAMEBUFFERSEXTPROC, glDeleteFramebuffersEXT)              \
  X(framebuf_avail, PFNGLGENFRAMEBUFFERSEXTPROC, glGenFramebuffersEXT)                    \
  X(framebuf_avail, PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC, glCheckFramebufferStatusEXT)      \
  X(framebuf_avail, PFNGLFRAMEBUFFERTEXTURE1DEXTPROC, glFramebufferTexture1DEXT)          \
  X(framebuf_avail, PFNGLFRAMEBUFFERTEXTURE2DEXTPROC, glFramebufferTexture2DEXT)          \
  X(framebuf_avail, PFNGLFRAMEBUFFERTEXTURE3DEXTPROC, glFramebufferTexture3DEXT)          \
  X(framebuf_avail, PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC, glFramebufferRenderbufferEXT)    \
  X(framebuf_avail, PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVEXTPROC, glGetFramebufferAttachmentParameterivEXT) \
  X(framebuf_avail, PFNGLGENERATEMIPMAPEXTPROC, glGenerateMipmapEXT)

// Has its own gate because blitting is a separate EXT extension, so a driver may offer
// framebuffers without it. A missing function here leaves framebuf_avail on, and --no_fbo_blit
// switches off the copy alone. In the other direction, framebuf_failed clears both flags.
#define OGL_FRAMEBLIT_PROCS(X) X(frameblit_avail, PFNGLBLITFRAMEBUFFEREXTPROC, glBlitFramebufferEXT)

// These calls take data that is already compressed, so the byte size passed must match the format
// and dimensions exactly or the call fails with an OpenGL error. glGetCompressedTexImageARB
// returns the data in compressed form too. No option or dependency touches this flag after
// loading.
#define OGL_TEX_COMP_PROCS(X)                                                          \
  X(tex_comp_avail, PFNGLCOMPRESSEDTEXIMAGE3DARBPROC, glCompressedTexImage3DARB)       \
  X(tex_comp_avail, PFNGLCOMPRESSEDTEXIMAGE2DARBPROC, glCompressedTexImage2DARB)       \
  X(tex_comp_avail, PFNGLCOMPRESSEDTEXIMAGE1DARBPROC, glCompressedTexImage1DARB)       \
  X(tex_comp_avail, PFNGLCOMPRESSEDTEXSUBIMAGE3DARBPROC, glCompressedTexSubImage3DARB) \
  X(tex_comp_avail, PFNGLCOMPRESSEDTEXSUBIMAGE2DARBPROC, glCompressedTexSubImage2DARB) \
  X(tex_comp_avail, PFNGLCOMPRESSEDTEXSUBIMAGE1DARBPROC, glCompressedTexSubImage1DARB) \
  X(tex_comp_avail, PFNGLGETCOMPRESSEDTEXIMAGEARBPROC, glGetCompressedTexImageARB)

// Lets colour and alpha use different blend equations, such as adding one while taking the maximum
// of the other. It is gated apart from glBlendFuncSeparateEXT, so either can be present without
// the other.
#define OGL_SBLENDE_PROCS(X) X(sblende_avail, PFNGLBLENDEQUATIONSEPARATEEXTPROC, glBlendEquationSeparateEXT)

// Directs the outputs of a fragment shader to several colour buffers at once. The list of buffers
// is part of the state of the bound framebuffer, so it has to be set for each framebuffer object.
#define OGL_DRAWBUF_PROCS(X) X(drawbuf_avail, PFNGLDRAWBUFFERSARBPROC, glDrawBuffersARB)

// Switches blending and the colour mask per draw buffer; the index is the position in the list
// given to glDrawBuffersARB, not an attachment name. The unindexed glEnable and glColorMask still
// set every buffer at once and so overwrite indexed settings made earlier. The flag is independent
// of drawbuf_avail, and a version of 3.0 sets it although the EXT names are what is loaded.
#define OGL_DRAWBUF2_PROCS(X)                                                      \
  X(drawbuf2_avail, PFNGLCOLORMASKINDEXEDEXTPROC, glColorMaskIndexedEXT)           \
  X(drawbuf2_avail, PFNGLGETBOOLEANINDEXEDVEXTPROC, glGetBooleanIndexedvEXT)       \
  X(drawbuf2_avail, PFNGLGETINTEGERINDEXEDVEXTPROC, glGetIntegerIndexedvEXT)       \
  X(drawbuf2_avail, PFNGLENABLEINDEXEDEXTPROC, glEnableIndexedEXT)                 \
  X(drawbuf2_avail, PFNGLDISABLEINDEXEDEXTPROC, glDisableIndexedEXT)               \
  X(drawbuf2_avail, PFNGLISENABLEDINDEXEDEXTPROC, glIsEnabledIndexedEXT)

// This single entry affects the hardware minimum: when it is missing, sblendf_avail is cleared,
// and a driver below 1.4 is then refused by OGL_check_hardware_minimum. From version 140 on, the
// flag still goes off but no alert follows.
#define OGL_SBLENDF_PROCS(X) X(sblendf_avail, PFNGLBLENDFUNCSEPARATEEXTPROC, glBlendFuncSeparateEXT)

// Needed for unsigned integer uniforms and for naming fragment outputs. An output bound with
// glBindFragDataLocationEXT changes place only at the next link. The flag follows the extension
// name alone, so a 3.0 driver that does not name it leaves these pointers null. --no_gpu_shader4
// clears the flag later and keeps the pointers.
#define OGL_GPU_SHAD4_PROCS(X)                                                        \
  X(gpu_shad4_avail, PFNGLGETUNIFORMUIVEXTPROC, glGetUniformuivEXT)                   \
  X(gpu_shad4_avail, PFNGLBINDFRAGDATALOCATIONEXTPROC, glBindFragDataLocationEXT)     \
  X(gpu_shad4_avail, PFNGLGETFRAGDATALOCATIONEXTPROC, glGetFragDataLocationEXT)       \
  X(gpu_shad4_avail, PFNGLUNIFORM1UIEXTPROC, glUniform1uiEXT)                         \
  X(gpu_shad4_avail, PFNGLUNIFORM2UIEXTPROC, glUniform2uiEXT)                         \
  X(gpu_shad4_avail, PFNGLUNIFORM3UIEXTPROC, glUniform3uiEXT)                         \
  X(gpu_shad4_avail, PFNGLUNIFORM4UIEXTPROC, glUniform4uiEXT)                         \
  X(gpu_shad4_avail, PFNGLUNIFORM1UIVEXTPROC, glUniform1uivEXT)                       \
  X(gpu_shad4_avail, PFNGLUNIFORM2UIVEXTPROC, glUniform2uivEXT)                       \
  X(gpu_shad4_avail, PFNGLUNIFORM3UIVEXTPROC, glUniform3uivEXT)                       \
  X(gpu_shad4_avail, PFNGLUNIFORM4UIVEXTPROC, glUniform4uivEXT)

// The divisor tells how many instances share one attribute element: 0 advances per vertex, 1 per
// instance, and with 2 a draw of 6 instances reads 3 elements. It belongs to the attribute and
// stays set until changed, so later draws that use the same attribute per vertex need it back at
// 0. One missing function out of the three switches instancing off as a whole.
#define OGL_INSTANCE_PROCS(X)                                                         \
  X(instance_avail, PFNGLDRAWARRAYSINSTANCEDARBPROC, glDrawArraysInstancedARB)        \
  X(instance_avail, PFNGLDRAWELEMENTSINSTANCEDARBPROC, glDrawElementsInstancedARB)    \
  X(instance_avail, PFNGLVERTEXATTRIBDIVISORARBPROC, glVertexAttribDivisorARB)

// Selects the face that the following ordinary stencil calls change, so the order of calls
// matters: set the face first, then its function, operation and mask. Two-sided testing must also
// be enabled with GL_STENCIL_TEST_TWO_SIDE_EXT.
#define OGL_STENCIL_TWO_SIDE_PROCS(X) \
  X(stencil_two_side_avail, PFNGLACTIVESTENCILFACEEXTPROC, glActiveStencilFaceEXT)

// Here the face is an argument of each call, so no active face has to be tracked, unlike the group
// above. The names have no suffix because the flag is set by version 2.0 alone. As the last group
// it is followed by no change of gate, so the loader cannot run a check on leaving it as it does
// for VBOs.
#define OGL_STENCIL_SEPARATE_PROCS(X)                                              \
  X(stencil_separate_avail, PFNGLSTENCILFUNCSEPARATEPROC, glStencilFuncSeparate)   \
  X(stencil_separate_avail, PFNGLSTENCILOPSEPARATEPROC, glStencilOpSeparate)       \
  X(stencil_separate_avail, PFNGLSTENCILMASKSEPARATEPROC, glStencilMaskSeparate)

// Every group, in the order the probe loads them.
#define OGL_ALL_PROCS(X)      \
  OGL_VBO_PROCS(X)            \
  OGL_VPROG_PROCS(X)          \
  OGL_OCCLUDE_PROCS(X)        \
  OGL_SHAD_OBJS_PROCS(X)      \
  OGL_GSHADER_PROCS(X)        \
  OGL_BUNIFORM_PROCS(X)       \
  OGL_VSHADER_PROCS(X)        \
  OGL_FRAMEBUF_PROCS(X)       \
  OGL_FRAMEBLIT_PROCS(X)      \
  OGL_TEX_COMP_PROCS(X)       \
  OGL_SBLENDE_PROCS(X)        \
  OGL_DRAWBUF_PROCS(X)        \
  OGL_DRAWBUF2_PROCS(X)       \
  OGL_SBLENDF_PROCS(X)        \
  OGL_GPU_SHAD4_PROCS(X)      \
  OGL_INSTANCE_PROCS(X)       \
  OGL_STENCIL_TWO_SIDE_PROCS(X) \
  OGL_STENCIL_SEPARATE_PROCS(X)
