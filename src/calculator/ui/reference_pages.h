// The main window's reference pages: unit conversion (page 15), elements and constants
// (page 25) and character codes (page 12).
#pragma once

#include <array>

#include <QComboBox>
#include <QLineEdit>
#include <QObject>

#include "calculator/ui/page_controls.h"

class QLabel;
class QPushButton;

namespace shell {
class Calculator;
}

namespace calculator {

class ReferencePages : public QObject {
    Q_OBJECT
public:
    explicit ReferencePages(shell::Calculator& calc);
    ~ReferencePages() override;

    // The main window's load: character lists, constants, unit types.
    void load();
    // Every activation of the main window: the element arrays are rebuilt.
    void activate();
    // Before the main window's boxes are stored: the unit lists' choice is kept with them.
    void unload();

    // Handlers, named after the events they answer.
    void typeChosen(int position);
    void convert();
    void resultDoubleClicked();
    void constantChosen(int position);
    void elementListDropDown();
    void elementChosen();
    void propertyListDropDown();
    void propertyChosen();
    void valueClicked();
    void characterChosen(int list, int position);

    // page(15)
    std::array<QComboBox*, 5> uc{};  // type, source, target; 3 and 4 hidden factor lists
    QLineEdit* ouc = nullptr;
    QPushButton* Command15 = nullptr;
    ClickableEdit* ruc = nullptr;
    // page(25)
    QComboBox* chl1 = nullptr;
    DropDownCombo* ele1 = nullptr;
    DropDownCombo* ele2 = nullptr;
    ClickableEdit* ele3 = nullptr;
    QLabel* ele4 = nullptr;
    // page(12): decimal code, code point, character, name
    std::array<QComboBox*, 4> cvasc{};

private:
    void build();
    void fillCharacterLists();

    shell::Calculator& m_calc;
};

// The pages of the main window that is open, or null.
ReferencePages* reference_pages();

// Adds the reference pages to the main window; call once before shell::Main().
void register_reference_pages();

}  // namespace calculator
