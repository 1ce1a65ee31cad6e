// The vertex colour, fading out in fog.
VARYING vec4 v_color;

#ifdef VERTEX
#include "Scene.inc"
uniform vec4 _Color;

void main() {
    Place();
    v_color = a_color * _Color;
    v_color.a *= Shine(Fog());
}
#else
void main() { o_color = v_color; }
#endif
