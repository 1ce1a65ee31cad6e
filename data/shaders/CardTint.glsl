// An interface image in greys, coloured by one of the ten ramps of the cards.
#include "SoftClip.inc"
VARYING vec2 v_uv;
VARYING vec4 v_color;

#ifdef VERTEX
void main() {
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_uv = a_uv;
    v_color = a_color;
    PassClip();
}
#else
uniform sampler2D _MainTex, _Ramps;
uniform float _ColorIndex;

void main() {
    vec4 grey = texture(_MainTex, v_uv);
    o_color = vec4(textureLod(_Ramps, vec2(grey.r, (_ColorIndex + 0.5) / 10.0), 0.0).rgb, grey.a * Clip()) * v_color;
}
#endif
