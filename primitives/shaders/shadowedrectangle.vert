#version 440

// Shared by every shadowed-rectangle fragment shader; the block is declared
// identically everywhere so that one material layout fits all of them.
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

layout(location = 0) in vec4 in_vertex;
layout(location = 1) in vec2 in_uv;

layout(location = 0) out vec2 uv;

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    // The shorter side of the quad spans -1..1.
    uv = (2.0 * in_uv - 1.0) * ubuf.aspect;
    gl_Position = ubuf.matrix * in_vertex;
}
