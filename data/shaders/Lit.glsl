// The vertex colour: lit where its alpha is 1, self-lit where it is 0.
VARYING vec3 v_color;

#ifdef VERTEX
#include "Scene.inc"
uniform vec4 _Color;
uniform vec3 _RimColor;  // outlines shapes against the night
uniform vec3 _FlashColor;
uniform float _FlashLerp;

void main() {
    vec3 direction = normalize(Place());
    vec3 normal = Normal();
    float fog = Fog();
    float rim = 1.0 - abs(dot(normal, direction));
    vec3 color = a_color.rgb * _Color.rgb;
    vec3 lit = color * Light(normal) + _RimColor * (rim * rim * rim);
    vec3 surface = mix(mix(color, lit, a_color.a), _FlashColor, _FlashLerp);
    v_color = surface * mix(Shine(fog), 1.0 - fog, a_color.a) + Sky(direction) * fog;
}
#else
void main() { o_color = vec4(v_color, 1.0); }
#endif
