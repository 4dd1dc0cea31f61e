// Box blur over a square of sampleNum x sampleNum taps spread over blurRadius
// texture pixels. Used with the engine's sprite_nomvp.vsh.
precision mediump float;

uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

const int MAX_SAMPLES = 16;

void main()
{
    vec4 sum = vec4(0.0);
    float taps = 0.0;
    if (blurRadius > 0.0 && sampleNum > 1.0) {
        vec2 texel = 1.0 / resolution;
        for (int i = 0; i < MAX_SAMPLES; ++i) {
            if (float(i) >= sampleNum) {
                break;
            }
            float dx = (float(i) / (sampleNum - 1.0) * 2.0 - 1.0) * blurRadius;
            for (int j = 0; j < MAX_SAMPLES; ++j) {
                if (float(j) >= sampleNum) {
                    break;
                }
                float dy = (float(j) / (sampleNum - 1.0) * 2.0 - 1.0) * blurRadius;
                sum += texture2D(u_texture, v_texCoord + vec2(dx, dy) * texel);
                taps += 1.0;
            }
        }
        sum /= taps;
    } else {
        sum = texture2D(u_texture, v_texCoord);
    }
    gl_FragColor = v_color * sum;
}
