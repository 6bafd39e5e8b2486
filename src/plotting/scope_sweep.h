// The oscilloscope's sweep: two generators A and B (sine, square, triangle), six display
// modes, optional synchronisation to whole periods and joining of successive points. Each
// step advances the simulated time and the column and says what to draw on the screen,
// whose size is in twips with the centre line at H/2 and positive values drawn below it.
#pragma once

#include <optional>
#include <vector>

#include "platform/colours.h"

namespace plotting {

enum class ScopeWave { Sine = 0, Square = 1, Triangle = 2 };
enum class ScopeMode { A = 0, B = 1, Lissajous = 2, Both = 3, Sum = 4, Product = 5 };

inline constexpr platform::VbColour kTraceA = platform::vbRgb(0, 255, 0);
inline constexpr platform::VbColour kTraceB = platform::vbRgb(255, 0, 0);
inline constexpr platform::VbColour kTraceMixed = platform::vbRgb(255, 255, 0);

// The value of a waveform at `phase` (radians) for amplitude `amp`: sine amp·sin φ; square
// amp·sign(sin φ); triangle sign(sin(φ + π))·2·amp·(frac(φ/π) - 0.5), which falls from amp
// at 0 to -amp at π and rises back.
double scopeWave(ScopeWave wave, double phase, double amp);

struct ScopeSettings {
    double freqA = 0, freqB = 0;  // Hz
    ScopeWave waveA = ScopeWave::Sine, waveB = ScopeWave::Sine;
    double ampA = 50, ampB = 50;  // amplitude bars, 0..100
    ScopeMode mode = ScopeMode::A;
    double sweep = 50;  // "Balayage", 1..1000
    double phase = 1;   // "Phase" of B, 0..100 (hundredths of a period)
    int pitch = 5;      // "Pitch", 1..10: time and column step
    bool synchro = false;
    bool interpol = false;
    double width = 0, height = 0;  // the screen, twips
};

struct ScopeMark {
    bool segment;             // a line from (x1, y1) to (x2, y2); else a point at (x2, y2)
    double x1, y1, x2, y2;
    platform::VbColour colour;
};

struct ScopeStep {
    bool clear = false;  // the screen is cleared before the marks
    std::vector<ScopeMark> marks;
};

class ScopeSweep {
public:
    ScopeStep step(const ScopeSettings& s);

    double scope_time = 0;
    long long scope_x = 0;  // column, twips

private:
    double m_rate = 0;  // radians per hertz-second; kept when it cannot be computed
    double m_prevA = 0, m_prevB = 0;
};

}  // namespace plotting
