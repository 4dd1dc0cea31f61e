// Stroke mesh in its node's space: position, colour and pen texture coordinate.
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;

uniform mat4 u_MVPMatrix;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
