// The translation editor: French texts beside their translations in one language column of
// "translate.txt"; the file is rewritten when the window closes.
#pragma once

#include "shell/translation_grid.h"
#include "shell/ui/tool_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace shell {

class ztrad : public ToolWindow {
    Q_OBJECT
public:
    explicit ztrad(QWidget* parent = nullptr);

    const TranslationGrid& grid() const { return m_grid; }
    int chosen_column() const { return m_chosenColumn; }

    QComboBox* l;
    QPushButton* Command2;
    QLabel* pth;
    QPlainTextEdit* t1;
    QPlainTextEdit* t2;
    QListWidget* l1;
    QListWidget* l2;
    QPushButton* Command4;
    QPushButton* Command3;
    QPushButton* Command1;

protected:
    void onUnload() override;

private:
    void load();
    void chooseLanguage(int position);
    void listColumn();
    void listClicked(QListWidget* clicked, QListWidget* other, int position);
    void add();
    void storeTranslation();

    TranslationGrid m_grid;
    int m_chosenColumn = 0;
    int m_selectedIndex = -1;
    bool m_keepFile = false;  // the file exists but could not be read: never overwrite it
};

}  // namespace shell
