// A print on shiny foil: the blind bag, and the back of a card.
#include "Foil.inc"

#ifndef VERTEX
uniform sampler2D _MainTex;

void main() {
    float light = 0.4 + 0.72 * max(dot(v_normal, vec3(-0.3, 0.4, -0.86)), 0.0);
    o_color = vec4(texture(_MainTex, v_uv).rgb * light + Reflection() * 0.22, 1.0);
}
#endif
