// Billboard lights: each vertex is one corner of a light's quad. Lights
// queued while objects draw come in eye coordinates under an identity
// model-view matrix; lights baked into scenery come in their tile's frame
// under the camera's, so both go through the model-view matrix. The vertex
// carries
//   gl_Vertex          the light's position
//   gl_Normal          its colour
//   gl_Color           its direction (xyz) and the direction's offset w
//   gl_MultiTexCoord0  flash rate, phase_value phase (whole number + phase, sign: gated by night)
//   gl_MultiTexCoord1  size (negative for a cone) and the cell code: top-left cell
//                      + 256 x corner + 1024 x block size
// The quad grows slowly with distance and faces the camera.

uniform float u_percent_night;  // -1 by day, else the night fraction
uniform float u_time;           // seconds of the day
uniform vec2 u_light_exp;       // size exponent of distance, near and far
uniform vec2 u_light_scale;     // size factor, near and far
uniform vec2 u_light_range;     // distance to near/far mix: dist * x + y
uniform vec4 u_rgba_tinting;    // colour tint and master alpha
uniform vec3 u_scale;           // cell width and height in texture units, cells per row

varying vec4 v_colour;
varying vec2 v_st;

void main()
{
	vec3 eye = (gl_ModelViewMatrix * gl_Vertex).xyz;
	float dist = length(eye);
	vec3 to_viewer = dist > 0.0 ? -eye / dist : vec3(0.0, 0.0, 1.0);

	float size = gl_MultiTexCoord1.x;
	float facing = min(dot(to_viewer, (gl_ModelViewMatrix * vec4(gl_Color.xyz, 0.0)).xyz) + gl_Color.w, 1.0);
	if (size < 0.0) facing = pow(max(facing, 0.0), 4.0);

	float phase_value = gl_MultiTexCoord0.y;
	float gate = 1.0;
	if (phase_value < 0.0) {
		phase_value = -phase_value;
		gate = u_percent_night > 0.0 ? 1.0 : 0.0;
	}
	float whole = floor(phase_value);
	float wave = 2.0 * fract(gl_MultiTexCoord0.x * u_time + (phase_value - whole)) - 1.0;
	float level = clamp((abs(wave) * whole + (1.0 - whole)) * gate, 0.0, 1.0) * max(facing, 0.0);

	float code = floor(gl_MultiTexCoord1.y + 0.5);
	float block = floor(code / 1024.0);
	float corner = mod(floor(code / 256.0), 4.0);
	float cell = mod(code, 256.0);
	// Bit 256 of the code is right, bit 512 up: the vertex order 0, 512,
	// 768, 256 goes round clockwise on screen, the program's front faces,
	// so culling back faces keeps the quad.
	vec2 side = vec2(mod(corner, 2.0), floor(corner / 2.0));
	vec2 cell_xy = vec2(mod(cell, u_scale.z), floor(cell / u_scale.z));
	v_st = (cell_xy + side * max(block, 1.0)) * u_scale.xy;

	float far_mix = clamp(dist * u_light_range.x + u_light_range.y, 0.0, 1.0);
	float grow = mix(u_light_scale.x, u_light_scale.y, far_mix) * pow(max(dist, 1.0), mix(u_light_exp.x, u_light_exp.y, far_mix));
	float radius = abs(size) * grow;
	vec3 placed = eye + vec3(side * 2.0 - 1.0, 0.0) * radius;

	v_colour = vec4(gl_Normal * level * u_rgba_tinting.rgb, u_rgba_tinting.a);
	gl_Position = gl_ProjectionMatrix * vec4(placed, 1.0);
}
