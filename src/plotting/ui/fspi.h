// "Calcul Statistique de Pi": Buffon's needle thrown over twelve parallel lines, each throw
// animated in timer steps; the totals A and B are kept in the settings (section "pia").
#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QString>

#include "plotting/buffon.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform {
class Canvas;
class StepRunner;
}

namespace plotting {

class fspi : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit fspi(QWidget* parent = nullptr);
    ~fspi() override;

    // Throws the needle the number of times `nbl` says, dropping the throws left of a run.
    void lancer_aiguilles();
    void Command1_Click();  // reset the totals
    bool busy() const;
    Needle needle() const { return m_needle; }

    platform::Canvas* field;  // the twelve lines Line1 and the needle Line2
    QLineEdit* nbl;
    QCheckBox* r;
    QLineEdit* nlt;
    QLineEdit* nlc;
    QLineEdit* pia;
    QLineEdit* erp;
    QPushButton* Command7;  // throw
    QPushButton* Command1;  // reset
    QPushButton* Command2;  // OFF
    platform::StepRunner* runner;

protected:
    void onActivated() override;
    void onUnload() override;

private:
    bool step();
    void throwOne();
    void showNeedle();
    void showTotals();
    void showEstimate(double a, double b, bool signedError);  // pia and erp from the totals
    static double storedTotal(const QString& key);             // "nlt" or "nlc"

    std::unique_ptr<platform::UniformSource> m_random;
    Needle m_needle{6600, 6780, 7200, 6780};
    Needle m_from, m_to;
    double m_count = 0;  // throws of this press
    double m_done = 0;
    int m_k = 0;         // animation increments made
    int m_steps = 0;     // animation increments of this throw; 0 between throws
    bool m_needleShown = true;
    QElapsedTimer m_clock;  // since the slow needle set off
};

}  // namespace plotting
