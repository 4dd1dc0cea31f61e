// Untextured geometry in scene space.
attribute vec4 a_position;
attribute vec4 a_color;

uniform mat4 u_PMatrix;

varying lowp vec4 v_color;

void main()
{
    gl_Position = u_PMatrix * a_position;
    v_color = a_color;
}
