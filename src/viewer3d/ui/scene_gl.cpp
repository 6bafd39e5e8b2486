#include "viewer3d/ui/scene_gl.h"

#include <GL/gl.h>

#include "viewer3d/scene.h"

namespace viewer3d {

// Sends a Scene to the current GL context in immediate mode, one glBegin/glEnd block per run. Each
// run is a slice of the shared vertex and colour arrays, starting at run.first and count vertices
// long.
void drawScene(const Scene& scene)
{
    const float* xyz = scene.vertices().data();
    const float* rgb = scene.colours().data();
    for (const Run& run : scene.runs()) {
        // Any kind other than Lines or Points is drawn as a line strip.
        GLenum mode = GL_LINE_STRIP;
        if (run.kind == RunKind::Lines)
            mode = GL_LINES;
        else if (run.kind == RunKind::Points) {
            mode = GL_POINTS;
            // The point size is set before glBegin, since GL does not accept it between glBegin
            // and glEnd.
            glPointSize(run.pointSize);
        }
        // Three floats per vertex, so a run with first = 10 starts at float 30.
        const float* v = xyz + run.first * 3;
        const float* c = rgb + run.first * 3;
        if (!run.perVertexColour)
            glColor3fv(run.colour.data());
        glBegin(mode);
        if (run.perVertexColour)
            for (std::size_t k = 0; k < run.count; ++k, v += 3, c += 3) {
                glColor3fv(c);
                glVertex3fv(v);
            }
        else
            for (std::size_t k = 0; k < run.count; ++k, v += 3)
                glVertex3fv(v);
        glEnd();
    }
}

}  // namespace viewer3d
