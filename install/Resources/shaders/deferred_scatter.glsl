// Atmospheric scattering between the eye and a lit surface (SCATTER 1),
// from the optical-depth table tex_od: row = height over the planet as a
// fraction of the atmosphere's thickness, column = the length of the ray
// from that height to the top of the atmosphere; green and alpha hold the
// Rayleigh and Mie optical depths of that ray, in thicknesses of air at
// ground density. The light scattered in along the view comes from the sun
// (GL light 0); the surface's own light is dimmed by the air in between.

#if SCATTER

uniform float K_R;
uniform float K_M;
uniform vec2 AMBIENT_AMP;   // gain, offset of the ambient light
uniform float AMBIENT_TINT; // 0 white ambient, 1 tinted like the sky
uniform float exposure;
uniform vec3 k_wave_len;    // 1 / wavelength^4 of red, green, blue
uniform vec4 u_od_scale;    // Rayleigh factors r, g, b; Mie factor
uniform vec4 u_scatter_gain; // Rayleigh gain, Mie gain, Rayleigh scale, haze scale

const float od_r0 = 6378145.0;
const float od_r1 = 6537598.5;

// h: metres over the ground; mu: cosine between the ray and the zenith.
vec2 od_ray(float h, float mu)
{
	float r = od_r0 + clamp(h, 0.0, od_r1 - od_r0);
	float d = -r * mu + sqrt(max(r * r * (mu * mu - 1.0) + od_r1 * od_r1, 0.0));
	float span = 2.0 * sqrt(od_r1 * od_r1 - od_r0 * od_r0);
	vec2 uv = vec2((d - (od_r1 - r)) / span, (r - od_r0) / (od_r1 - od_r0));
	return texture2D(tex_od, uv).ga;
}

// The optical depths between two points at heights h0 and h1, the ray
// from the first to the second making cosine mu with the zenith.
vec2 od_between(float h0, float h1, float mu)
{
	vec2 d = h0 <= h1 ? od_ray(h0, mu) - od_ray(h1, mu) : od_ray(h1, -mu) - od_ray(h0, -mu);
	return max(d, vec2(0.0));
}

vec3 scatter_ambient(vec3 ambient)
{
	vec3 sky_tint = sqrt(k_wave_len / max(dot(k_wave_len, vec3(1.0 / 3.0)), 1.0e-6));
	return max(ambient * AMBIENT_AMP.x + vec3(AMBIENT_AMP.y), vec3(0.0)) * mix(vec3(1.0), sky_tint, AMBIENT_TINT);
}

// color: the lit surface; eye, surf: world positions of the eye and the
// surface (y up); sun: unit vector towards the sun; sun_light: its colour.
vec3 scatter_apply(vec3 color, vec3 eye, vec3 surf, vec3 sun, vec3 sun_light)
{
	vec3 view = surf - eye;
	float len = length(view);
	if (len <= 0.0) return color * exposure;
	view /= len;
	vec2 od = od_between(eye.y, surf.y, view.y);

	vec3 beta_r = u_od_scale.rgb * K_R * u_scatter_gain.z;
	float beta_m = u_od_scale.w * K_M * u_scatter_gain.z * u_scatter_gain.w;
	vec3 tau_r = beta_r * od.x;
	vec3 tau_m = vec3(beta_m * od.y);
	vec3 tau = tau_r + tau_m;
	vec3 ext = exp(-tau);

	float c = dot(view, sun);
	float phase_r = 0.75 * (1.0 + c * c);
	const float g = 0.5;
	float phase_m = (1.0 - g * g) / pow(1.0 + g * g - 2.0 * g * c, 1.5);
	vec3 share = (tau_r * phase_r * u_scatter_gain.x + tau_m * phase_m * u_scatter_gain.y) / max(tau, vec3(1.0e-6));
	vec3 inscatter = (1.0 - ext) * share * sun_light * max(sun.y, 0.0);
	return (color * ext + inscatter) * exposure;
}

#endif
