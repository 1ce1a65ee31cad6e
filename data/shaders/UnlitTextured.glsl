// The vertex colour times a texture, fading out in fog.
VARYING vec2 v_uv;
VARYING vec4 v_color;

#ifdef VERTEX
#include "Scene.inc"
uniform vec4 _Color;
uniform vec2 _Scroll;  // repeats per second
uniform float u_time;

void main() {
    Place();
    v_uv = a_uv + fract(_Scroll * u_time);
    v_color = a_color * _Color;
    v_color.a *= Shine(Fog());
}
#else
uniform sampler2D _MainTex;

void main() { o_color = texture(_MainTex, v_uv) * v_color; }
#endif
