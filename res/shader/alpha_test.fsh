// Stencil pass of clipping: only fragments more opaque than the threshold are kept.
precision mediump float;

uniform sampler2D u_texture;
uniform float u_alphaThreshold;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main()
{
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    if (color.a <= u_alphaThreshold) {
        discard;
    }
    gl_FragColor = color;
}
