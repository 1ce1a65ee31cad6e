// The vertex colour times a texture, untouched by fog: for what stands beyond it.
VARYING vec2 v_uv;
VARYING vec3 v_color;

#ifdef VERTEX
#include "Scene.inc"

void main() {
    Place();
    v_uv = a_uv;
    v_color = a_color.rgb;
}
#else
uniform sampler2D _MainTex;

void main() { o_color = vec4(texture(_MainTex, v_uv).rgb * v_color, 1.0); }
#endif
