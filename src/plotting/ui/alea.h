// "Générateur de Distributions": a sample of one of five laws, listed as a ";" list, with its
// 20-bar density and distribution histograms and the theoretical curves.
#pragma once

#include <memory>

#include "shell/ui/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Canvas;
class UniformSource;
}

namespace plotting {

class alea : public shell::ToolWindow {
    Q_OBJECT
public:
    // `seed` fixes the generator (tests); by default it is seeded from the clock.
    explicit alea(QWidget* parent = nullptr);
    alea(std::uint32_t seed, QWidget* parent = nullptr);
    ~alea() override;

    // Draws a new sample and redraws both pictures.
    void tract();
    void loi_Click(int index);
    void Command3_Click();  // "Copier"
    void Command4_Click();  // "Histo"

    int loi_courante() const { return m_law; }
    int nb_tirages() const { return m_size; }

    QComboBox* loi;
    QLabel* la;
    QLabel* lb;
    QLineEdit* a;
    QLineEdit* b;
    QLineEdit* nt;
    QPushButton* Command2;  // Ok
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* off;       // Command1(2)
    QPlainTextEdit* r;
    platform::Canvas* Picture1;
    platform::Canvas* Picture2;

protected:
    void onActivated() override;

private:
    std::unique_ptr<platform::UniformSource> m_random;
    int m_law = 0;
    int m_size = 0;
};

}  // namespace plotting
