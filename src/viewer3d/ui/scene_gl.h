// Sends a scene to the current GL context with glBegin/glEnd, one block per run.
#pragma once

namespace viewer3d {

class Scene;

void drawScene(const Scene& scene);

}  // namespace viewer3d
