// The scene's sky gradient, on a dome behind everything.
VARYING vec3 v_color;

#ifdef VERTEX
#include "Scene.inc"

void main() {
    gl_Position = u_viewProjection * vec4(a_position, 0.0);
    gl_Position.z = gl_Position.w * 0.999999;
    v_color = Sky(a_position);
}
#else
void main() { o_color = vec4(v_color, 1.0); }
#endif
