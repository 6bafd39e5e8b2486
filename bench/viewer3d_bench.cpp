// Frame rate of the 3-D viewers' busiest scenes at 1024 x 768: the quadrics (202 strips of
// 101 vertices, computed anew every frame), a 200 x 200 grid with a colour per vertex and the
// Lyapunov view's 200 x 200 height field, each drawn by our GL view (a window-backed surface,
// glBegin/glEnd) and by a bare freeglut window drawing the same vertices with glBegin/glEnd.
// 200 frames a run, three runs a side, interleaved at random; each frame ends with the GL work
// finished and one pass of the event loop on both sides. Run it under a real X display
// (xvfb-run). Prints both frame rates and the ratio of frame times.
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/ui/gl_viewer.h"
#include "plotting/lyapunov_field.h"
#include "plotting/parallel_rows.h"
#include "viewer3d/quadrics.h"
#include "viewer3d/scene.h"
#include "viewer3d/ui/scene_gl.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768, kFrames = 200, kGrid = 200;

enum SceneKind { kQuadrics = 0, kColouredGrid = 1, kLyapunov = 2 };

// Processor time of the whole process (the GL rasteriser's threads included): steadier than the
// clock on a loaded machine.
double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Totals {
    double seconds = 0;
    double processor = 0;
    long frames = 0;
};
std::map<std::string, Totals> g_totals;
long g_painted = 0;  // frames the viewer really drew

platform::GlViewer* g_view = nullptr;
int g_glutWindow = 0;
viewer3d::Scene g_scene;
double g_angle = 0;

// The 200 x 200 grid: a wavy sheet coloured by height, strips both ways.
void buildColouredGrid(viewer3d::Scene& scene)
{
    scene.clear();
    const auto point = [](int i, int j) {
        const double x = -2.5 + 5.0 * i / (kGrid - 1), y = -2.5 + 5.0 * j / (kGrid - 1);
        return std::array<double, 3>{x, 0.6 * std::sin(2 * x) * std::cos(2 * y), y};
    };
    const auto colour = [](double h) {
        const float t = static_cast<float>((h + 0.6) / 1.2);
        return viewer3d::Colour{t, 0.3f + 0.4f * (1 - t), 1 - t};
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int a = 0; a < kGrid; ++a) {
            scene.beginStrip();
            for (int b = 0; b < kGrid; ++b) {
                const auto p = pass == 0 ? point(a, b) : point(b, a);
                scene.add(p[0], p[1], p[2], colour(p[1]));
            }
            scene.endStrip();
        }
}

// The Lyapunov 3-D view's content: the exponent of the word "ab" over 3..4 x 3..4 on the
// 200 x 200 grid, as the window builds it once per computation.
void buildLyapunovField(viewer3d::Scene& scene)
{
    static const auto field = [] {
        auto f = std::make_unique<plotting::LyapunovField>();
        std::atomic<bool> stop{false};
        std::atomic<int> done{0};
        f->compute(kGrid, {3, 4, 3, 4}, plotting::sequence_table("ab"), plotting::lyapunov_iterations(20),
                   plotting::default_threads(), stop, done);
        return f;
    }();
    double scale = 0;
    field->build_scene(kGrid, 0, scale, scene);
}

void buildQuadrics(viewer3d::Scene& scene)
{
    scene.clear();
    viewer3d::build_quadric(4, 0.4, 0.3, 0.25, scene);
}

// The bare program: the viewers' camera, axes and the scene's vertices, nothing else.
void bareFrame(const viewer3d::Scene& scene)
{
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    gluLookAt(5, 1, 5, 0, 0, 0, 0, 1, 0);
    glPushMatrix();
    glRotated(g_angle, 0, 100, 0);
    glBegin(GL_LINES);
    glColor3f(1, 0, 0);
    glVertex3d(10000, 0, 0);
    glVertex3d(-10000, 0, 0);
    glColor3f(0, 1, 0);
    glVertex3d(0, -10000, 0);
    glVertex3d(0, 10000, 0);
    glColor3f(0, 0, 1);
    glVertex3d(0, 0, 10000);
    glVertex3d(0, 0, -10000);
    glEnd();
    const float* v = scene.vertices().data();
    const float* c = scene.colours().data();
    for (const viewer3d::Run& run : scene.runs()) {
        if (!run.perVertexColour)
            glColor3fv(run.colour.data());
        glBegin(GL_LINE_STRIP);
        for (std::size_t k = run.first; k < run.first + run.count; ++k) {
            if (run.perVertexColour)
                glColor3fv(c + 3 * k);
            glVertex3fv(v + 3 * k);
        }
        glEnd();
    }
    glPopMatrix();
    glutSwapBuffers();
    glFinish();
}

void BM_Viewer(benchmark::State& state)
{
    const auto kind = static_cast<SceneKind>(state.range(0));
    if (kind == kColouredGrid)
        buildColouredGrid(g_scene);
    if (kind == kLyapunov)
        buildLyapunovField(g_scene);
    g_view->setFrameStep([kind] {
        if (kind == kQuadrics)
            buildQuadrics(g_scene);
    });
    g_view->makeCurrent();
    Totals& t = g_totals[std::string("viewer/") + std::to_string(kind)];
    const long paintedBefore = g_painted;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startProcessor = processorSeconds();
        // The viewer's own path: its timer tick draws the frame; then the event loop runs once.
        g_view->affiche();
        QCoreApplication::processEvents();
        g_view->makeCurrent();
        glFinish();
        t.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        t.processor += processorSeconds() - startProcessor;
        ++t.frames;
    }
    if (g_painted - paintedBefore < state.iterations())
        state.SkipWithError("the viewer did not draw every frame");
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BareFreeglut(benchmark::State& state)
{
    const auto kind = static_cast<SceneKind>(state.range(0));
    glutSetWindow(g_glutWindow);
    if (kind == kColouredGrid)
        buildColouredGrid(g_scene);
    if (kind == kLyapunov)
        buildLyapunovField(g_scene);
    Totals& t = g_totals[std::string("bare/") + std::to_string(kind)];
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startProcessor = processorSeconds();
        glutSetWindow(g_glutWindow);
        g_angle += 6;
        if (kind == kQuadrics)
            buildQuadrics(g_scene);
        bareFrame(g_scene);
        glutMainLoopEvent();
        t.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        t.processor += processorSeconds() - startProcessor;
        ++t.frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Viewer)->Arg(kQuadrics)->Arg(kColouredGrid)->Arg(kLyapunov)->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareFreeglut)->Arg(kQuadrics)->Arg(kColouredGrid)->Arg(kLyapunov)->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    glutInit(&argc, argv);
    // Both sides interleaved at random unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    QWidget window;
    window.resize(kWidth, kHeight);
    g_view = new platform::GlViewer(&window);
    g_view->setGeometry(0, 0, kWidth, kHeight);
    g_view->setContent([] {
        viewer3d::drawScene(g_scene);
        ++g_painted;
    });
    window.show();
    for (int k = 0; k < 20 && !g_view->isValid(); ++k)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!g_view->isValid()) {
        std::fprintf(stderr, "no OpenGL context: run under an X display (xvfb-run)\n");
        return 1;
    }
    g_view->start();
    g_view->timer()->stop();  // frames come from the benchmark loop only

    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutInitWindowSize(kWidth, kHeight);
    g_glutWindow = glutCreateWindow("bare");
    glutDisplayFunc([] {});  // frames come from the benchmark loop only
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(90.0, 1.1, 0.1, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0.1f, 0.3f, 0.2f, 1);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glutMainLoopEvent();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    static const char* const kNames[] = {"quadrics, 202 strips of 101 vertices",
                                         "200 x 200 grid, a colour per vertex",
                                         "Lyapunov 3-D view, 200 x 200 height field"};
    std::printf("\n%d frames at %d x %d:\n", kFrames, kWidth, kHeight);
    for (int kind = 0; kind < 3; ++kind) {
        const Totals ours = g_totals["viewer/" + std::to_string(kind)];
        const Totals bare = g_totals["bare/" + std::to_string(kind)];
        if (ours.frames == 0 || bare.frames == 0)
            continue;
        const double oursFps = ours.frames / ours.seconds, bareFps = bare.frames / bare.seconds;
        const double ratio = (ours.seconds / ours.frames) / (bare.seconds / bare.frames);
        const double cpu = (ours.processor / ours.frames) / (bare.processor / bare.frames);
        std::printf("  %s: viewer %.1f frames/s, bare freeglut %.1f frames/s: frame time %.2f times %s than bare "
                    "freeglut; processor time per frame %.1f ms against %.1f ms, %.2f times %s\n",
                    kNames[kind], oursFps, bareFps, ratio >= 1 ? ratio : 1 / ratio, ratio >= 1 ? "longer" : "shorter",
                    1e3 * ours.processor / ours.frames, 1e3 * bare.processor / bare.frames, cpu >= 1 ? cpu : 1 / cpu,
                    cpu >= 1 ? "longer" : "shorter");
    }
    return 0;
}
