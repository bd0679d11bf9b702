// Turns the hue by u_h of the colour wheel, and scales saturation by u_s and value by u_v: (0, 1, 1) changes nothing.
uniform sampler2D u_texture;
uniform float u_h;
uniform float u_s;
uniform float u_v;
varying vec4 v_color;
varying vec2 v_texCoord;

// In sixths of the wheel.
float hueOf(vec3 rgb, float high, float chroma) {
    if (chroma <= 0.0) return 0.0;
    if (high == rgb.r) return (rgb.g - rgb.b) / chroma;
    if (high == rgb.g) return (rgb.b - rgb.r) / chroma + 2.0;
    return (rgb.r - rgb.g) / chroma + 4.0;
}

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float high = max(texel.r, max(texel.g, texel.b));
    float chroma = high - min(texel.r, min(texel.g, texel.b));
    vec3 sector = mod(hueOf(texel.rgb, high, chroma) + 6.0 * u_h + vec3(5.0, 3.0, 1.0), 6.0);
    vec3 rgb = high - chroma * u_s * clamp(min(sector, 4.0 - sector), 0.0, 1.0);
    gl_FragColor = v_color * vec4(rgb * u_v, texel.a);
}
