// The vertex colour alone.
VARYING vec4 v_color;

#ifdef VERTEX
void main() {
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_color = a_color;
}
#else
void main() { o_color = v_color; }
#endif
