// Pen texture on unit 0 times the premultiplied stroke colour.
precision mediump float;

uniform sampler2D u_texture;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main()
{
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
