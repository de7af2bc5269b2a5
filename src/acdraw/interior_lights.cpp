/*
 * Turns the three cockpit spots of the aircraft in slot 0 into OpenGL lights 1 to 3.
 * build_internal_spills works out place, aim, colour and reach from the current brightness, and
 * interior_3d_lites_on loads them and raises the light count. The matrix in force at that call
 * fixes where the lights sit.
 */
#include "acdraw/interior_lights.h"

#include <GL/gl.h>

#include <cmath>

#include "acdraw/acdraw_state.h"
#include "cmnd/cmnd.h"
#include "shaders/shader_state.h"
#include "sky/sky_colors.h"
#include "veh/veh.h"

namespace {
constexpr float deg_to_rad = 0.017453294f;

// A reference bound to a command reads as 1 while that command is held and 0 otherwise, including
// when its index is past the table.
double reference_value(const data_ref& ref)
{
  if (ref.command >= 0)
    return ref.command < static_cast<int>(cmnd.held_count.size()) && cmnd.held_count[static_cast<std::size_t>(ref.command)] > 0 ? 1.0 : 0.0;
  return ref.get();
}
}  // namespace

void veh_class::build_internal_spills(internal_3d_lite_info& info) const
{
  const veh_class& v = veh[0];
  const float* rgb[3] = {v.acf_spot1_3d_rgb, v.acf_spot2_3d_rgb, v.acf_spot3_3d_rgb};
  const float* xyz[3] = {v.acf_spot1_3d_xyz, v.acf_spot2_3d_xyz, v.acf_spot3_3d_xyz};
  for (int k = 0; k < 3; ++k) {
    internal_3d_lite& l = info.lite[k];
    // Brightness is raised to separate powers for reach and colour. At 0.25, a power of 1 leaves a
    // quarter and a power of 0.5 leaves a half.
    const double b = reference_value(v.spot_dref[k]) * skyc.light_attenuation;
    const float size_scale = static_cast<float>(std::pow(b, static_cast<double>(rheo_size_rat.value)));
    const float rgb_scale = static_cast<float>(std::pow(b, static_cast<double>(rheo_rgb_rat.value)));
    l.size = size_scale * v.acf_spot_size[k];
    l.r = rgb[k][0] * rgb_scale;
    l.g = rgb[k][1] * rgb_scale;
    l.b = rgb[k][2] * rgb_scale;
    l.cone = v.acf_spot_angle[k] != 0.0f ? v.acf_spot_angle[k] : 180.0f;
    const float psi = v.acf_spot_psi[k] * deg_to_rad, the = v.acf_spot_the[k] * deg_to_rad;
    // With both angles at zero the aim is (0, 0, -1), along negative z.
    l.dx = std::cos(the) * std::sin(psi);
    l.dy = std::sin(the);
    l.dz = -std::cos(psi) * std::cos(the);
    l.x = xyz[k][0];
    l.y = xyz[k][1];
    l.z = xyz[k][2];
  }
}

void interior_3d_lites_on()
{
  if (veh.empty()) return;
  internal_3d_lite_info info{};
  veh[0].build_internal_spills(info);
  for (int k = 0; k < 3; ++k) {
    const internal_3d_lite& l = info.lite[k];
    const GLenum light = GL_LIGHT1 + static_cast<GLenum>(k);
    const GLfloat pos[4] = {l.x, l.y, l.z, 1.0f};
    const GLfloat dir[3] = {l.dx, l.dy, l.dz};
    const GLfloat col[4] = {l.r, l.g, l.b, 1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glLightfv(light, GL_POSITION, pos);
    glLightfv(light, GL_SPOT_DIRECTION, dir);
    // OpenGL takes the half angle, so a cone of 60 degrees becomes a cutoff of 30; 180 is its
    // special value for a light without a cone.
    glLightf(light, GL_SPOT_CUTOFF, l.cone >= 180.0f ? 180.0f : l.cone / 2.0f);
    glLightfv(light, GL_DIFFUSE, col);
    glLightfv(light, GL_AMBIENT, none);
    glLightfv(light, GL_SPECULAR, none);
    // Half the light at the spot's size.
    const float size = l.size > 0.01f ? l.size : 0.01f;
    atten1_final.value = constant_atten.value;
    atten2_final.value = 0.0f;
    // With constant_atten at 1 and a size of 2 this is 0.25, so at distance 2 the light is divided
    // by 1 + 0.25 * 4 = 2. The floor on size keeps the division finite for a spot that is off.
    atten3_final.value = 1.0f / (size * size);
    glLightf(light, GL_CONSTANT_ATTENUATION, atten1_final.value);
    glLightf(light, GL_LINEAR_ATTENUATION, atten2_final.value);
    glLightf(light, GL_QUADRATIC_ATTENUATION, atten3_final.value);
    glEnable(light);
  }
  // Light 0 plus the three spots; set_3d_lites uses this count to know which lights to disable.
  num_3d_lites = 4;
  g_shader_state.num_lites = 4;
}
