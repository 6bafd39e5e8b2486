// Five everyday pages of the main window: currencies with the daily euro rates (page 5),
// GS1 check digits (page 6), loans and rates (page 7), postcodes (page 8), name days (page 29).
#pragma once

#include <array>

#include <QComboBox>
#include <QObject>
#include <QString>

#include "calculator/currency.h"
#include "calculator/ui/page_controls.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace shell {
class Calculator;
}

namespace calculator {

inline constexpr int kCurrencyPage = 5;
inline constexpr int kCheckDigitPage = 6;
inline constexpr int kFinancePage = 7;
inline constexpr int kPostcodePage = 8;
inline constexpr int kNameDayPage = 29;

class CurrencyPage : public QObject {
    Q_OBJECT
public:
    explicit CurrencyPage(QWidget* page);
    ~CurrencyPage() override;

    // The main window's load: the default currency from the settings.
    void load();

    void list_drop_down();             // curr1 opened: fixed rates, then "devises.dat"
    void currency_chosen();            // curr1 click
    void def_click();                  // curr4 "Def"
    void from_euros();                 // curr81
    void to_euros();                   // curr9
    void update_click();               // curr3 "MàJ Web"
    bool updating() const { return m_updating; }

    QString default_currency_code = QString::fromLatin1(kDefaultCurrencyCode);
    double default_currency_rate = kDefaultCurrencyRate;
    CurrencyRates currency_rates;

    DropDownCombo* curr1 = nullptr;
    QLineEdit* curr2 = nullptr;
    QPushButton* curr3 = nullptr;
    QPushButton* curr4 = nullptr;
    QLineEdit* curr5 = nullptr;
    QLineEdit* curr7 = nullptr;
    QLabel* curr8 = nullptr;
    QPushButton* curr9 = nullptr;
    QPushButton* curr81 = nullptr;

signals:
    // An update has ended; `ok` when "devises.dat" was rewritten.
    void update_finished(bool ok);

private:
    void showDefaultCode();
    void finishUpdate(bool ok, const QString& problem);

    QWidget* m_page;
    bool m_updating = false;
};

class CheckDigitPage : public QObject {
    Q_OBJECT
public:
    explicit CheckDigitPage(QWidget* page);
    void ok_click();  // Command16

    QLineEdit* cean1 = nullptr;
    QLineEdit* cean2 = nullptr;
    QPushButton* Command16 = nullptr;
};

class FinancePage : public QObject {
    Q_OBJECT
public:
    explicit FinancePage(QWidget* page);
    void calc_loan(int k);    // fin(k): 0 count, 1 rate, 2 instalment, 3 capital
    void calc_effective();    // Command31
    void calc_nominal();      // Command32

    // 0 count, 1 rate per period (%), 2 instalment, 3 capital, 4 periods a year,
    // 5 effective rate (%), 6 nominal rate (%).
    std::array<QLineEdit*, 7> tfin{};
    std::array<QPushButton*, 4> fin{};
    QPushButton* Command31 = nullptr;
    QPushButton* Command32 = nullptr;
};

class PostcodePage : public QObject {
    Q_OBJECT
public:
    explicit PostcodePage(QWidget* page);
    void search();                // Command64 "Ok"
    void search_town();           // Command65 "Ok": the code box is emptied first
    void result_chosen(int list); // a row chosen in cpv(list)

    QLineEdit* cp = nullptr;
    QLineEdit* cpv1 = nullptr;
    QPushButton* Command64 = nullptr;
    QPushButton* Command65 = nullptr;
    std::array<QListWidget*, 4> cpv{};  // shown results; codes, departments, regions
    QLineEdit* cpd = nullptr;
    QLineEdit* cpr = nullptr;

private:
    void showRow(int row);
};

class NameDayPage : public QObject {
    Q_OBJECT
public:
    explicit NameDayPage(QWidget* page);
    // Rebuilds `pr1` from the name-day table (one row per line of "prenoms.txt").
    void load();
    void name_chosen();  // pr1 click

    QListWidget* pr1 = nullptr;
    QLineEdit* pr2 = nullptr;
};

// The pages of the main window now open (null members when there is none).
struct MoneyPages {
    CurrencyPage* currency = nullptr;
    CheckDigitPage* checkDigits = nullptr;
    FinancePage* finance = nullptr;
    PostcodePage* postcodes = nullptr;
    NameDayPage* nameDays = nullptr;
};
MoneyPages money_pages();

// Adds the five pages to the main window; call once before shell::Main().
void register_money_pages();

}  // namespace calculator
