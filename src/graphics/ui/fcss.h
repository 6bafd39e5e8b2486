// "CSS Builder": a list of named styles whose property values are set row by row on seven
// catalogue tabs, with a palette, the screen's fonts, the style's text on the eighth tab, a
// live preview page, and style-sheet files read and written by name.
#pragma once

#include <array>
#include <vector>

#include "graphics/css_style.h"
#include "shell/ui/tool_window.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace graphics {

class CssPreview;
class palette_couleurs;

class fcss : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit fcss(QWidget* parent = nullptr);
    ~fcss() override;

    QLineEdit* fn;
    QPushButton* rech_fic;
    QPushButton* load_fic;
    QPushButton* save_fic;
    QPushButton* fin;  // fin(0), "OFF"
    QComboBox* sn;
    QPushButton* add;
    QPushButton* del;
    QPushButton* copy;
    QComboBox* sn1;
    QComboBox* ff;
    QTabWidget* SSTab1;
    QWidget* p1;
    QPlainTextEdit* css;
    std::array<QGroupBox*, kCssProperties> f_pr{};
    std::array<QComboBox*, kCssProperties> c_pr{};
    std::array<QLineEdit*, kCssProperties> v_pr{};
    std::array<QComboBox*, kCssProperties> u_pr{};
    CssPreview* wb;
    palette_couleurs* pclr;

    const std::vector<style_css>& styles() const { return m_styles; }
    int nb_styles() const { return static_cast<int>(m_styles.size()); }
    int style_courant() const { return m_style_courant; }
    int ligne_couleur() const { return m_ligne_couleur; }
    // The program folder, where the preview files are written.
    QString chemin() const { return m_chemin; }

    // Rewrites css_builder.css and style.htm and reloads the preview.
    void aff_all();
    // The current style's text into the "CSS File" tab.
    void aff_css();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedTab() const;  // 1 to 8
    // Whether row `row` of the shown tab takes `text` in its value list, or in its unit list.
    bool valueTaken(int row, const QString& text) const;
    bool unitTaken(int row, const QString& text) const;
    style_css* current();
    QString filePath() const;

    void showTab();
    void storeTab();
    // What row `row` of the shown tab stores: its list's choice, or the value box's text with
    // its unit; a number a placeholder stands for written as a sheet takes it. Nothing for a
    // value the row's declaration refuses.
    CssValue rowValue(int row) const;
    void valueChoice(int row);
    void paletteClick(int cell);
    void fontClick();
    void styleClick(int position);
    void selectStyle(int position);
    void addStyle();
    void deleteStyle();
    void refillSources();
    void copyStyle();
    void chooseFile();
    void readFile();
    void saveFile();
    void writeLoadState();

    std::vector<style_css> m_styles;
    int m_style_courant = 0;
    int m_ligne_couleur = -1;
    // The value each row shows from the style that its list does not offer (read from a sheet).
    std::array<QString, kCssProperties> m_kept;
    bool occupe = false;  // set while the rows are refilled: row changes store nothing
    QString m_chemin;
};

}  // namespace graphics
