// The main window: the calculator keypad, its tool pages and the launcher. This class is its
// frame: compact and expanded sizes, top pages, skins, colours, sound, help, launcher,
// load, activation, "OFF" and the language button.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>

#include "shell/ui/tool_window.h"

class QLabel;
class QPushButton;

namespace shell {

class Calculator;

// What another subsystem adds to the main window: its keypad, its tool pages and the work
// it does at the window's load, activation and unloading. Registered before Main() runs.
struct MainWindowPart {
    std::function<void(Calculator&)> build;     // once, when the window is made: create controls
    std::function<void(Calculator&)> load;      // at every load (start, language switch)
    std::function<void(Calculator&)> activate;  // at every activation
    std::function<void(Calculator&)> unload;    // before the text boxes are stored
};

class Calculator : public ToolWindow {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);
    ~Calculator() override;

    static void add_part(MainWindowPart part);
    // The main window now shown (a language switch replaces it), or null.
    static Calculator* instance();

    // The colour dialog: initial colour in, chosen colour out, empty when cancelled.
    using ColourDialog = std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)>;
    static void set_colour_dialog(ColourDialog dialog);

    // The page containers page(0) .. page(31) (objectName "page", property "index").
    // 0..3 are the top pages, 4 the launcher's education page, 28 and 31 its games and
    // professional pages (inside 2); the others are tool pages inside their top page.
    QWidget* page(int n) const;
    // The area of the compact window that holds the keypad, readout and tape.
    QWidget* keypadArea() const;

    // Frame operations (the click handlers of the buttons of the same names).
    void switch_size();                 // Command5
    void show_top_page(int p);          // bpage(p)
    void apply_skin(int k);             // look(k)
    void store_colours();               // Command23 "Ok"
    void default_colours();             // Command25 "CL"
    void pick_colour(bool listColour);  // eclrt/Command19, eclrl/Command28
    void toggle_sound();                // os
    void open_help();                   // hclc
    void off_click();                   // off: stores, writes the settings, ends the program
    void switch_language();             // ln: reloads the window in the chosen language

    // Launcher.
    void cjeux_click(int index);
    void choose_launcher_page(int launcherPage);  // 28 "Jeux" or 31 "Pro"
    // Group colours on every button, `hovered` (or none when -1) orange.
    void colour_launcher(int hovered);

    bool expanded() const { return m_calcExpanded; }
    int top_page() const { return m_topPage; }
    int skin() const { return m_skin; }
    QColor couleur_textes() const { return m_couleurTextes; }
    QColor couleur_listes() const { return m_couleurListes; }
    int calc_left() const { return m_calcLeft; }

    // Controls of the frame, named as the program names them.
    QPushButton* Command5 = nullptr;
    std::array<QPushButton*, 4> bpage{};
    std::array<QPushButton*, 4> look{};
    QLabel* eclrt = nullptr;
    QPushButton* Command19 = nullptr;
    QLabel* eclrl = nullptr;
    QPushButton* Command28 = nullptr;
    QPushButton* Command23 = nullptr;
    QPushButton* Command25 = nullptr;
    QPushButton* os = nullptr;
    QPushButton* hclc = nullptr;
    QPushButton* Command59 = nullptr;
    QPushButton* Command29 = nullptr;
    QWidget* fp = nullptr;
    QWidget* Picture1 = nullptr;
    QPushButton* off = nullptr;
    QPushButton* ln = nullptr;
    std::vector<QPushButton*> cjeux;  // index 0..71, null at 37
    QPushButton* Command56 = nullptr;
    QPushButton* Command57 = nullptr;

protected:
    void onActivated() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void arrange_tool_pages();
    static QSize natural_size(const QWidget* page);
    void buildColourPage();
    void buildLauncher();
    // Launcher captions too wide for one line go on two where the button has room for them.
    void fitLauncherCaptions();
    void load();
    void activation();
    void setCompact(bool compact);
    void showSamples();
    void applyLauncherPage();

    bool m_calcPrepared = false;
    bool m_calcExpanded = false;
    int m_calcLeft = 0;  // pixels
    int m_expandedW = 0;  // pixels: the expanded size, at least 12050 x 8200 twips
    int m_expandedH = 0;
    int m_launcherShift = 0;  // pixels the education launcher was moved right to stay centred
    int m_topPage = 2;
    int m_skin = 2;
    QColor m_couleurTextes;
    QColor m_couleurListes;
    QWidget* m_keypadArea = nullptr;
    QWidget* m_pages[32] = {};
};

}  // namespace shell
