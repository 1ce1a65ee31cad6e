// The face of a card: a pattern that lies behind it, an emblem that floats before it, and a frame of its rarity's foil.
#include "Foil.inc"

#ifndef VERTEX
uniform sampler2D _CardParallaxRGBImageMaskA, _BGRemapGradient, _Icon, _IconRemapGradient;
uniform sampler2D _Frames;  // the four rarities, side by side
uniform float _CardRarity, _isLegendary;

const vec2 Size = vec2(400.0, 560.0);
const vec2 EmblemCentre = vec2(200.0, 389.0);

// Where this pixel lies in a square of that side round the emblem, which slides by `depth` as the card tilts.
vec2 Square(float side, float depth) { return (v_uv * Size - EmblemCentre + v_normal.xy * depth) / side + 0.5; }

vec3 Ramp(sampler2D ramp, float grey) { return textureLod(ramp, vec2(grey, 0.5), 0.0).rgb; }

void main() {
    float rank = max(_CardRarity, _isLegendary * 3.0);
    vec4 emblem = texture(_Icon, Square(270.0, -50.0));
    vec4 frame = texture(_Frames, vec2((v_uv.x + rank) / 4.0, v_uv.y));
    vec3 color = Ramp(_BGRemapGradient, texture(_CardParallaxRGBImageMaskA, Square(420.0, 110.0)).r);
    color = mix(color, Ramp(_IconRemapGradient, emblem.r), emblem.a);
    color = mix(color, frame.rgb, frame.a);

    float brightness = max(color.r, max(color.g, color.b));
    vec3 rainbow = 0.6 + 0.6 * cos(dot(v_mirror.xy, vec2(14.0, 11.0)) + vec3(0.0, 2.1, 4.2));
    vec3 foil = Reflection() * (0.3 + 0.08 * rank) + rainbow * 0.14 * _isLegendary;
    o_color = vec4(color + foil * (0.25 + brightness), 1.0);
}
#endif
