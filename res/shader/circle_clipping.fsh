// Keeps the sprite inside a circle given in framebuffer pixels.
precision mediump float;

uniform sampler2D u_texture;
uniform vec2 circlePoint;
uniform float circleRadius;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main()
{
    if (distance(gl_FragCoord.xy, circlePoint) > circleRadius) {
        discard;
    }
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
