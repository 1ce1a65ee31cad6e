// The vertex colour times a texture: self-lit where the alpha of either is 0.
VARYING vec2 v_uv;
VARYING vec3 v_selfLit, v_lit, v_fog;

#ifdef VERTEX
#include "Scene.inc"
uniform vec4 _Color;

void main() {
    vec3 direction = normalize(Place());
    float fog = Fog();
    vec3 color = a_color.rgb * _Color.rgb;
    v_uv = a_uv;
    v_selfLit = color * Shine(fog);
    v_lit = mix(v_selfLit, color * Light(Normal()) * (1.0 - fog), a_color.a);
    v_fog = Sky(direction) * fog;
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 texel = texture(_MainTex, v_uv);
    o_color = vec4(texel.rgb * mix(v_selfLit, v_lit, texel.a) + v_fog, 1.0);
}
#endif
