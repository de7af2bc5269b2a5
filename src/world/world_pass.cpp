/*
 * Renders the whole scene for one camera: sky, planet, terrain, water, scenery and lights, in an
 * order where later steps build on state set by earlier ones. WORLD_scene_per_render picks the
 * mode and camera, lets a plugin hook suppress the drawing, and restores shared state afterwards.
 * draw_pass does the work; draw_sky may leave an off-screen target open, which
 * terrain_shader_state closes once the planet background is done. The steps communicate mostly
 * through globals: xcam for the matrices, g_shader_state for the shaders, skyc for light, fog and
 * clip distances.
 */
#include "world/world_pass.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "obj/obj_lights.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_current_projection.h"
#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_viewport.h"
#include "plugins/zvpm_draw_hook.h"
#include "plugins/zvpm_render_phase.h"
#include "render/ren_cloud_shadows.h"
#include "render/ren_pass_targets.h"
#include "render/ren_switches.h"
#include "render/water_grid.h"
#include "render/reno.h"
#include "shaders/ogl_deferred.h"
#include "shaders/ogl_deferred_view.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shader.h"
#include "shaders/shader_matrices.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_switch.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "sim/xtim.h"
#include "sky/dome.h"
#include "sky/ligt.h"
#include "sky/sky_colors.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/stats.h"
#include "utl/whole_number.h"
#include "veh/veh_euler.h"
#include "views/zoom.h"
#include "windows/plan.h"
#include "world/colr.h"
#include "world/deferred_pass.h"
#include "world/deferred_pass_hooks.h"
#include "world/frame_shadows.h"
#include "tiles/ren_region.h"
#include "world/terrain_grid.h"
#include "world/water_planes.h"
#include "world/world_pass_fog.h"
#include "world/world_pass_ground.h"
#include "world/world_pass_landing_light.h"
#include "world/world_reflection.h"

// Zero means no override: rotate_camera then works out the fake far plane from the fog and
// visibility distances.
UTL_stat gFarClipLim("terrain/far_clip_lim", stat_control, 0.0f);
UTL_stat gSkyCamSize("fbo/sky_cam_size", stat_control, 512.0f);
UTL_stat gPlanetCamSize("fbo/planet_cam_size", stat_control, 1024.0f);
UTL_stat gWaterExtraFov("water/extra_fov_rat_semi", stat_control, 0.01f);
UTL_stat gWaterClipAdjust("water/clip_plane_adjust", stat_control, 3.0f);
// Nonzero skips the copies between targets in layered-fog mode; the sky copy of the HDR mode
// ignores it.
UTL_stat gKillFboBlit("perf/kill_fbo_blit", stat_control, 0.0f);
// Scales both sides of the HDR target, so 2 gives four times the pixels. The G-buffer takes its
// size from that target and follows along.
UTL_stat gFSAARatio("hdr/fsaa_ratio", stat_control, 1.0f);

namespace {

constexpr double deg_to_rad = 0.017453294;
constexpr int colr_world_default = 61;  // the current colour scenery drawing starts from
constexpr int shadow_phase = 3;
constexpr int sky_target_slot = 294;
constexpr int planet_target_slot = 295;

// How a pass renders: forward, forward with layered fog against the sky
// and planet targets, or deferred into the HDR target.
enum pass_mode { mode_forward = 0, mode_layered_fog = 1, mode_hdr = 2 };

// The pass camera with the frustum extents it draws with.
struct pass_camera {
  world_camera_pose pose;
  float left, right, bottom, top;
};

pass_camera camera_for(int pass, float heading_off, float pitch_off)
{
  const world_pass_angles a =
      world_pass_angles_for(static_cast<float>(zoom.cam_psi), static_cast<float>(zoom.cam_the),
                            static_cast<float>(zoom.cam_phi), heading_off, pitch_off);
  pass_camera c{{zoom.cam_x, zoom.cam_y, zoom.cam_z, a.psi, a.the, a.phi},
                wins.frustum_left,
                wins.frustum_right,
                wins.frustum_bottom,
                wins.frustum_top};
  if (pass == 1) {
    // Seen in the water: the mirrored camera, its picture upside down and
    // a little wider so waves can reflect what lies just outside the view.
    c.pose = world_mirror_camera(water_plane, c.pose);
    const float e = gWaterExtraFov.value;
    c.left -= e;
    c.right += e;
    // The mirrored picture is upside down, so top and bottom swap and change sign before the
    // margin is added: extents of -0.4 to 0.6 with a margin of 0.01 become -0.61 to 0.41.
    c.bottom = -wins.frustum_top - e;
    c.top = -wins.frustum_bottom + e;
  }
  return c;
}

void load_camera()
{
  // GL does not see changes to xcam by itself, so this has to follow every group of rotations or
  // translations. Clearing the stale flag records that both matrices agree again.
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  xcam.modelview_stale = false;
}

void world_viewport() { OGL_screensize(3, wins.log_l, wins.log_b, wins.log_r, wins.log_t); }

void rotate_camera(const pass_camera& c)
{
  OGL_viewport(3, c.left, wins.log_l, c.bottom, wins.log_b, c.right, wins.log_r, skyc.near_clip, c.top,
               wins.log_t, skyc.far_clip, static_cast<float>(zoom.zoom_rat_now), 0, 1);
  // Without the override this is the farther of the two fog distances, capped by the scenery's
  // visibility: 40000 and 30000 with a limit of 25000 give 25000.
  const float fake_far = gFarClipLim.value != 0.0f
                             ? gFarClipLim.value
                             : std::min(std::max(skyc.fog_end, skyc.fog_dist2), skyc.scenery_vis_limit);
  xcam.SetFakeFarClippingPlane(fake_far);
  // Roll, pitch, then heading: the last rotation given acts on the vertices first. The translation
  // is left to draw_pass, because the sky is drawn with the camera only rotated.
  xcam.Rotate(c.pose.phi, 0.0f, 0.0f, 1.0f);
  xcam.Rotate(c.pose.the, -1.0f, 0.0f, 0.0f);
  xcam.Rotate(c.pose.psi, 0.0f, 1.0f, 0.0f);
  load_camera();
}

// The tuning value is cut to a whole number and kept at 1 or more, so a zero or negative setting
// cannot ask for an empty target.
int target_side(const UTL_stat& s) { return std::max(1, static_cast<int>(s.value)); }

// The fixed state the sky is drawn in and its targets are copied with, over
// a fresh depth buffer.
void sky_copy_state()
{
  OGL_setstate(1, 1, 1, 0, 1, 0);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void render_sky_target(int pass, const pass_camera& c)
{
  const world_camera_pose& p = c.pose;
  const int side = target_side(gSkyCamSize);
  fbuf_skydome->set_render_size(side, side);
  fbuf_skydome->begin_render(1);
  world_viewport();
  dome.dome_plot1(pass, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), p.psi, p.the,
                  p.phi);
  fbuf_skydome->end_render();
}

void draw_sky(int pass, int mode, const pass_camera& c)
{
  const world_camera_pose& p = c.pose;
  const float x = static_cast<float>(p.x), y = static_cast<float>(p.y), z = static_cast<float>(p.z);
  // Begins fbuf_planet and leaves it open, so that the planet background lands in it too;
  // terrain_shader_state ends it.
  if (mode == mode_layered_fog) {
    render_sky_target(pass, c);
    const int side = target_side(gPlanetCamSize);
    fbuf_planet->set_render_size(side, side);
    fbuf_planet->begin_render(1);
    world_viewport();
    sky_copy_state();
    if (gKillFboBlit.value == 0.0f) fbuf_skydome->blit_to(fbuf_planet, 1, 0, 0);
    dome.dome_plot2(pass, x, y, z, p.psi, p.the, p.phi);
  } else if (mode == mode_hdr) {
    const float f = gFSAARatio.value;
    fbuf_hdr1->set_render_size(static_cast<int>(wins.draw_dx * f), static_cast<int>(wins.draw_dy * f));
    // The HDR target is opened before the sky target is rendered inside it. The copy and
    // dome_plot2 below count on fbuf_hdr1 being current again after that, and it stays open until
    // terrain_shader_state ends it.
    fbuf_hdr1->begin_render(1);
    render_sky_target(pass, c);
    world_viewport();
    sky_copy_state();
    // The sky is the HDR picture's background whatever the blit switch says.
    fbuf_skydome->blit_to(fbuf_hdr1, 1, 0, 0);
    dome.dome_plot2(pass, x, y, z, p.psi, p.the, p.phi);
  } else if (pass != 3) {
    sky_copy_state();
    dome.dome_plot1(pass, x, y, z, p.psi, p.the, p.phi);
    dome.dome_plot2(pass, x, y, z, p.psi, p.the, p.phi);
  }
}

void reflection_state(int pass)
{
  setup_cloud_shadows();
  const Plane3& w = water_plane;
  OGL_SetReflectionPlane(static_cast<float>(w.n[0]), static_cast<float>(w.n[1]), static_cast<float>(w.n[2]),
                         static_cast<float>(-w.d), xcam.modelview);
  // The combined projection and view matrix is stored only in the mirrored pass; the main pass
  // does not overwrite it here.
  if (pass == 1) {
    float pm[16];
    multMatrixf(pm, xcam.projection, xcam.modelview);
    OGL_SetReflectionMatrix(pm);
  }
}

// The sun as GL light 0, the GL fog of the sky, and the colour scenery
// drawing starts from.
void set_lights_and_fog()
{
  glEnable(GL_LIGHT1);
  const double h = skyc.sun_heading_degrees * deg_to_rad;
  const double p = skyc.sun_pitch_degrees * deg_to_rad;
  // Heading 0 at the horizon gives (0, 0, -1), heading 90 gives (1, 0, 0), and a pitch of 90 gives
  // (0, 1, 0). The fourth component of 0 makes the light directional.
  const float toward_sun[4] = {static_cast<float>(std::sin(h) * std::cos(p)), static_cast<float>(std::sin(p)),
                               static_cast<float>(-std::cos(h) * std::cos(p)), 0.0f};
  const float ambient[4] = {skyc.sun_ambient_rgb[0], skyc.sun_ambient_rgb[1], skyc.sun_ambient_rgb[2], 1.0f};
  const float diffuse[4] = {skyc.sun_diffuse_rgb[0], skyc.sun_diffuse_rgb[1], skyc.sun_diffuse_rgb[2], 1.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, diffuse);
  // GL transforms a light position by the modelview matrix current at this call, so the pass
  // camera must already be loaded.
  glLightfv(GL_LIGHT0, GL_POSITION, toward_sun);

  const float fog[4] = {skyc.fog_rgb[0], skyc.fog_rgb[1], skyc.fog_rgb[2], 1.0f};
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, fog);
  glFogf(GL_FOG_START, skyc.fog_start);
  glFogf(GL_FOG_END, skyc.fog_end);
  if (glExt.dis_fog_avail) glFogi(GL_FOG_DISTANCE_MODE_NV, GL_EYE_RADIAL_NV);

  // Worked on as a copy, so that night vision does not change the colour table itself.
  float rgb[3] = {colr.slots[colr_world_default][0], colr.slots[colr_world_default][1],
                  colr.slots[colr_world_default][2]};
  colr.apply_night_vision(rgb);
  glColor3fv(rgb);
}

// The planet behind the scenery. Its depth range reaches out to the
// planet's limb, so that the planet beyond the scenery is not clipped away;
// the planet clears the depth buffer once drawn, so the scenery still
// covers it.
void planet_background(int pass, const world_pass_fog& f)
{
  if (!world_pass_draws_planet(pass, skyc.fog_end, skyc.scenery_fade_start)) return;
  float saved[16];
  glGetFloatv(GL_PROJECTION_MATRIX, saved);
  const float n = skyc.near_clip, far = world_pass_planet_far(n, f.w0, skyc.dis_to_limb);
  float squeezed[16];
  std::copy(saved, saved + 16, squeezed);
  // Only the two depth terms of the column-major matrix change, so the planet keeps the scenery's
  // field of view. With n = 1 and far = 3 they are -2 and -3, which puts depth 1 at -1 and depth 3
  // at +1. world_pass_planet_far returns more than a positive n, so the divisor is not zero.
  squeezed[10] = -(far + n) / (far - n);
  squeezed[14] = -2.0f * far * n / (far - n);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(squeezed);
  glMatrixMode(GL_MODELVIEW);
  plan.plan_plot(pass);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(saved);
  glMatrixMode(GL_MODELVIEW);
}

void set_fog_texture(int slot, float start, float end)
{
  OGL_shader_state& s = g_shader_state;
  s.fog_mode = 2;
  // A slot whose texture is not loaded leaves a null texture while fog_mode stays 2.
  s.fog_tex = tman.tex_loaded(slot) ? tman.fetch_ref(slot) : nullptr;
  s.fade_start = start;
  s.fade_end = end;
}

// The terrain shader state of the pass, and the targets the layered-fog and
// HDR modes move on to once the planet background is drawn.
void terrain_shader_state(int pass, int mode, bool landing_light)
{
  OGL_shader_state& s = g_shader_state;
  // Taken from the target that is current now; the HDR branch has to work it out again after it
  // switches to the G-buffer.
  s.output_mode = shader_output_for_target(OGL_framebuffer::mTypeNow);
  s.num_lites = 1;
  s.night_scale = skyc.light_attenuation;
  s.lighting_mode = REN_use_per_pixel_lighting(pass) ? 2 : 1;
  const world_pass_fog f =
      world_pass_fog_for(skyc.fog_start, skyc.fog_end, skyc.scenery_fade_start, skyc.scenery_vis_limit);
  const bool cloud_shadow = ren.cloud_shadow_tex != 0;

  if (mode == mode_forward) {
    s.fog_mode = 1;
    planet_background(pass, f);
    s.shadow_level = skyc.shadow_ratio;
    s.use_lite = landing_light;
    s.use_shad = cloud_shadow && s.shadow_level > 0.0f;
  } else {
    // The planet is drawn first, fogged toward the sky target and without shadows or landing
    // light; the branches below then set the state for the scenery.
    set_fog_texture(sky_target_slot, f.g2, f.g1);
    s.shadow_level = 0.0f;
    s.use_lite = 0;
    s.use_shad = 0;
    planet_background(pass, f);
    if (mode == mode_layered_fog) {
      // The planet target must be closed before it can be copied and used as a texture. From here
      // on the scenery fades into the finished picture of sky and planet.
      fbuf_planet->end_render();
      world_viewport();
      sky_copy_state();
      if (gKillFboBlit.value == 0.0f) fbuf_planet->blit_to(nullptr, 1, 0, 0);
      set_fog_texture(planet_target_slot, f.w0, f.w1);
      s.shadow_level = skyc.shadow_ratio;
      s.use_lite = landing_light;
      s.use_shad = cloud_shadow;
    } else {
      fbuf_hdr1->end_render();
      // Sized from the HDR target, not the window, so that both have the same pixels whatever the
      // FSAA ratio.
      fbuf_gbuf->set_render_size(fbuf_hdr1->render_width(), fbuf_hdr1->render_height());
      fbuf_gbuf->begin_render(1);
      world_viewport();
      OGL_gbuffer_clear();
      OGL_gbuffer_default_outputs();
      s.output_mode = shader_output_for_target(OGL_framebuffer::mTypeNow);
      s.lighting_mode = 0;
      s.fog_mode = 0;  // the G-buffer is lit and fogged later
    }
  }
  // The layered-fog branch turns shadows on without looking at their level, so this final test
  // covers it.
  if (s.shadow_level == 0.0f) s.use_shad = 0;
}

void draw_terrain(int pass)
{
  if (pass == 1) {
    // At a setting of 1 or less the reflection holds no terrain, and hooks 2 and 3 are not called
    // either.
    if (reno.draw_reflect_water05 <= 1) return;
    // Nothing below the water may show in its reflection.
    const Plane3& w = water_plane;
    // The plane is moved along the water's vertical: for level water at height 0 and the default
    // adjustment of 3 it lies at y = -3, a little under the surface.
    const float plane[4] = {static_cast<float>(w.n[0]), static_cast<float>(w.n[1]), static_cast<float>(w.n[2]),
                            static_cast<float>(gWaterClipAdjust.value * w.n[1] - w.d)};
    OGL_modify_projection_matrix(plane);
  }
  // A false result from hook 2 drops the built-in terrain and the sea sphere; hook 3 runs either
  // way.
  if (ZVPDoDrawingHook(2)) {
    OGL_terrain_grid(pass, 0, 0, 0, 0);
    // Before the first tile arrives the sea-level sphere stands in for the
    // ground out to the farthest scenery.
    if (master_region.degrees.empty()) world_pass_sea_sphere(zoom.cam_x, zoom.cam_z, skyc.scenery_vis_limit);
  }
  ZVPDoDrawingHook(3);
}

// The water of every loaded tile recorded, then the wave grid projected
// over it.
void draw_3d_water(int pass)
{
  // The tiles must be recorded between setup and done, and the grid is drawn only after recording
  // has ended. Empty tile entries are skipped.
  REN_water_setup_record();
  for (REN_degree* tile : master_region.degrees)
    if (tile) REN_water_do_base(tile);
  OGL_iterate_plot_water();
  REN_water_done_record();
  REN_water_draw_proj_grid(pass);
}

void draw_pass(int pass, int mode, const pass_camera& c)
{
  // Whatever the 2-D drawing left bound would colour the fixed-function sky.
  OGL_shader::unbind_shaders();
  rotate_camera(c);
  draw_sky(pass, mode, c);

  const world_camera_pose& p = c.pose;
  // The sky was given the camera position as arguments; everything from here on is drawn in world
  // coordinates and needs the full camera.
  xcam.Translate(static_cast<float>(-p.x), static_cast<float>(-p.y), static_cast<float>(-p.z));
  load_camera();

  if (REN_csm_layers(pass, false, false) > 0) {
    // The shadow maps are drawn under their own render phase, and the pass's phase is put back for
    // what follows. With no layers the count is set to 0, so shadows of an earlier pass are not
    // applied.
    ZVSetRenderPhase(shadow_phase);
    csm_shadows_per_render(pass, 0, nullptr);
    ZVSetRenderPhase(pass);
  } else {
    OGL_SetShadowCount(0, 0.0f, 1.0f, 0);
  }
  // Sets ren.landing_light_on, so it has to run before the flag is read and handed to
  // terrain_shader_state.
  world_pass_landing_light(&xcam);
  const bool landing_light = ren.landing_light_on != 0;
  reflection_state(pass);
  set_lights_and_fog();
  terrain_shader_state(pass, mode, landing_light);

  OBJ_lights_begin_spill();
  OBJ_lights_begin_billboards();
  draw_terrain(pass);
  if (REN_use_3d_water(pass)) draw_3d_water(pass);
  OGL_scenery_per_dome_3d_solid(&xcam, pass);
  glDisable(GL_LIGHT1);

  const int ix = UTL_whole(p.x), iy = UTL_whole(p.y), iz = UTL_whole(p.z);
  // The deferred pass takes over from the filled G-buffer, and the blended drawing below serves
  // only the other two modes.
  if (mode == mode_hdr) {
    fbuf_gbuf->end_render();
    OGL_gbuffer_default_outputs();
    deferred_stuff_per_render(pass, 0, 1, ix, iy, iz, UTL_whole(p.psi), UTL_whole(p.the), UTL_whole(p.phi));
    return;
  }
  OGL_scenery_per_dome_3d_blend(&xcam, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z),
                                p.psi, p.the, p.phi, pass);
  if (pass == 0) OGL_debug_plot();
  OGL_plot_lights(pass, 1);
  OBJ_lights_draw_billboards(static_cast<int>(skyc.light_billboard_level), skyc.light_attenuation);
  if (pass == 0) ligt_class::rain_plot();
  OBJ_lights_kill_billboards();
  OBJ_lights_kill_spill();
}

// The targets the layered-fog and HDR modes draw into exist only where the
// render start-up could make them.
int pass_mode(int pass)
{
  // Each mode needs both its setting and its targets. If one is absent the next simpler mode is
  // tried, down to forward, which needs no target of its own.
  if (REN_use_HDR(pass) && fbuf_hdr1 && fbuf_gbuf && fbuf_skydome) return mode_hdr;
  if (REN_use_multilayer_fog(pass) && fbuf_skydome && fbuf_planet) return mode_layered_fog;
  return mode_forward;
}

}  // namespace

world_pass_angles world_pass_angles_for(float view_psi, float view_the, float view_phi, float heading_off,
                                        float pitch_off)
{
  world_pass_angles a{};
  // The angles go in as triples of offset, view and an unused zero. They are composed as
  // rotations, not added, since in a rolled view a heading offset also changes the pitch.
  back_euler_with_eulers(heading_off, view_psi, 0.0f, &a.psi, pitch_off, view_the, 0.0f, &a.the, 0.0f, view_phi,
                         0.0f, &a.phi);
  return a;
}

void WORLD_scene_per_render(int pass, float heading_off, float pitch_off)
{
  ZVSetRenderPhase(pass);
  // Paired with the pop below, so the fog, light and shadow settings of this pass do not leak into
  // the next drawing.
  OGL_push_terrain_shader_state();
  const int mode = pass_mode(pass);
  world_fsaa_ratio = mode == mode_hdr ? gFSAARatio.value : 1.0f;
  const pass_camera c = camera_for(pass, heading_off, pitch_off);
  const float far_was = skyc.far_clip;

  // When hook 1 returns false nothing is drawn here, but the clean-up and hook 12 still run.
  if (ZVPDoDrawingHook(1)) draw_pass(pass, mode, c);

  OGL_shader::unbind_shaders();
  OGL_SetShadowCount(0, 0.0f, 1.0f, 0);
  ZVPDoDrawingHook(12);
  if (mnw.dump_timer_data) xtim.profile_chart("EndScene", 0);
  OGL_pop_terrain_shader_state();
  ZVSetRenderPhase(-1);
  // Undoes changes made to the shared far clip distance during the pass, so the next pass starts
  // from the same value.
  skyc.far_clip = far_was;
}
