// Circle-clipped sprite: vertices already in scene space, projection only.
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;

uniform mat4 u_PMatrix;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main()
{
    gl_Position = u_PMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
