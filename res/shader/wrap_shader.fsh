// Repeats the texture over texture coordinates past 1. NPOT textures cannot use
// REPEAT in GLES2, so the coordinate wraps here and sampling clamps.
precision mediump float;

uniform sampler2D u_texture;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main()
{
    gl_FragColor = v_color * texture2D(u_texture, fract(v_texCoord));
}
