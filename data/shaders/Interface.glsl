// The vertex colour times a texture, optionally clipped.
#include "SoftClip.inc"
VARYING vec2 v_uv;
VARYING vec4 v_color;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_uv = a_uv;
    v_color = a_color * _Color;
    PassClip();
}
#else
uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color;
    o_color.a *= Clip();
}
#endif
