#version 440

// One source for the eight fragment shaders, selected at bake time:
//   BORDER    draw a border inside the edge
//   TEXTURE   fill the rectangle with textureSource
//   LOWPOWER  no shadow, the quad is the rectangle, cheaper edge ramp
// All colours are premultiplied.

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 aspect;
    float opacity;
    float size;
    vec4 radius;
    vec4 color;
    vec4 shadowColor;
    vec2 offset;
    float borderWidth;
    vec4 borderColor;
} ubuf;

#ifdef TEXTURE
layout(binding = 1) uniform sampler2D textureSource;
#endif

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 out_color;

// Signed distance to a rounded rectangle with half-extents e, centred at the
// origin; r holds the radii bottom-right, top-right, bottom-left, top-left
// (y grows downwards). Negative inside.
float roundedRectangle(vec2 p, vec2 e, vec4 r)
{
    float rho = p.x > 0.0 ? (p.y > 0.0 ? r.x : r.y) : (p.y > 0.0 ? r.z : r.w);
    vec2 q = abs(p) - e + vec2(rho);
    return min(max(q.x, q.y), 0.0) + length(max(q, vec2(0.0))) - rho;
}

// Coverage of distance d, anti-aliased over the screen-space derivative width
// of d. All the distances used here differ from the outer edge's by
// constants, so they share its derivative width; the tiny floor only avoids a
// division by zero where d does not change across a pixel.
float coverage(float d, float width)
{
#ifdef LOWPOWER
    float g = max(0.625 * width, 1.0e-6);
    return 1.0 - clamp(d / g, 0.0, 1.0);
#else
    float g = max(width, 1.0e-6);
    return 1.0 - smoothstep(-0.625 * g, 0.625 * g, d);
#endif
}

// Replaces under by the flat colour over where d covers the pixel.
vec4 render(float d, float width, vec4 under, vec4 over)
{
    return mix(under, over, coverage(d, width));
}

#ifdef TEXTURE
// Composes the premultiplied texel t over under where d covers the pixel. t
// already carries its alpha: weighting it by t.a again would darken every
// half-transparent texel.
vec4 renderTexel(float d, float width, vec4 under, vec4 t)
{
    float c = coverage(d, width);
    return t * c + under * (1.0 - t.a * c);
}
#endif

void main()
{
#ifdef LOWPOWER
    const float k = 1.0;
    vec4 col = vec4(0.0);
#else
    // Share of the quad covered by the rectangle; the rest is shadow margin.
    float k = 1.0 / (1.0 + ubuf.size + 2.0 * length(ubuf.offset));
    vec4 col = vec4(0.0);
    if (ubuf.size > 0.0) {
        vec4 shadowRadius = ubuf.radius + (0.05 / max(ubuf.radius, vec4(0.05))) * 0.5 * ubuf.size;
        float ds = roundedRectangle(uv - 2.0 * ubuf.offset * k, ubuf.aspect * k, shadowRadius * k);
        col = mix(col, ubuf.shadowColor, 1.0 - smoothstep(-ubuf.size * 0.5, ubuf.size * 0.5, ds));
    }
#endif

    float outer = roundedRectangle(uv, ubuf.aspect * k, ubuf.radius * k);
    float width = fwidth(outer);
#ifdef BORDER
    col = render(outer, width, col, ubuf.borderColor);
    float inner = outer + 2.0 * ubuf.borderWidth * k;
    col = render(inner, width, col, ubuf.color);
#else
    float inner = outer;
    col = render(outer, width, col, ubuf.color);
#endif

#ifdef TEXTURE
    // Maps the rectangle, not the shadow margin, onto 0..1.
    vec2 tuv = (uv / ubuf.aspect + k) / (2.0 * k);
    vec4 t = texture(textureSource, tuv);
    col = renderTexel(inner, width, col, t);
#endif

    out_color = col * ubuf.opacity;
}
