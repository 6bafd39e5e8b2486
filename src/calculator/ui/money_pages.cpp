/*
 * Builds five pages of the main window: currency conversion, GS1 check digits, loans and rates,
 * French postcode lookup and name days. Each page class is a QObject child of its page widget. Its
 * constructor lays out the controls on the page grid and declares each box's input rule and the
 * buttons that compute or set it. It also connects signals to handlers, which read boxes through
 * the platform helpers and write answers back. register_money_pages adds one main-window part: one
 * step builds the pages into a shared record of guarded pointers, another loads the currency and
 * name-day pages, and money_pages hands those pointers out. Currency rates go from devises.dat
 * through list_drop_down into currency_rates, and a web update rewrites that file before the list
 * is rebuilt.
 */
#include "calculator/ui/money_pages.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVariant>

#include "calculator/check_digits.h"
#include "calculator/loans.h"
#include "calculator/name_days.h"
#include "calculator/postcodes.h"
#include "calculator/ui/page_controls.h"
#include "calculator/ui/rate_feed.h"
#include "platform/textfile.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "platform/ui/write_input.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/start_loader.h"

namespace calculator {

namespace {

// Long entries (name days, town names) wrap onto a second line instead of being cut.
void wrapLines(QListWidget* list)
{
    list->setWordWrap(true);
    // With no horizontal bar, the view's width bounds the text, so word wrap actually takes
    // effect.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adjust lays the items out again on each resize, so wrapped heights follow the list's width.
    list->setResizeMode(QListView::Adjust);
}

// Guarded pointers become null when a page object, a child of its page widget, is destroyed, so
// money_pages never hands out a dangling page.
struct Current {
    QPointer<CurrencyPage> currency;
    QPointer<CheckDigitPage> checkDigits;
    QPointer<FinancePage> finance;
    QPointer<PostcodePage> postcodes;
    QPointer<NameDayPage> nameDays;
};

// A function-local static: one record for the whole program, created on first use.
Current& moneyPages()
{
    static Current c;
    return c;
}

// A named push button whose width follows its caption; `index` goes to named with the name, and -1
// means no index.
QPushButton* button(const QString& text, QWidget* parent, const char* name, int index = -1)
{
    auto* b = named(new QPushButton(text, parent), name, index);
    b->setMinimumWidth(0);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const int w = b->fontMetrics().horizontalAdvance(text) + 14;
    // Text width plus 14 px, with 26 px as the floor: an 8 px "€" gives max(22, 26) = 26, and a 40
    // px caption gives 54.
    b->setMaximumWidth(std::max(w, 26));
    return b;
}

// A page's controls in a slightly smaller font, so that each page fits its place.
void compactFont(QWidget* page)
{
    QFont f = page->font();
    // 1.5 points smaller but never under 7: a 9-point font becomes 7.5, and an 8-point one becomes
    // 7.
    f.setPointSizeF(std::max(7.0, f.pointSizeF() - 1.5));
    page->setFont(f);
}

// Boxes and buttons one text line high, after the controls are made.
void compactControls(QWidget* page)
{
    // One text line plus 6 px. findChildren also reaches nested widgets, so this must run after
    // every control of the page exists.
    const int h = page->fontMetrics().height() + 6;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w))
            w->setFixedHeight(h);
}

// toStdString gives UTF-8, which is what the currency, check-digit and postcode functions receive.
std::string utf8(const QString& s) { return s.toStdString(); }

using platform::Domain;
using platform::InputKind;
using platform::InputRule;

}  // namespace

// --- Currencies ---------------------------------------------------------------------------

CurrencyPage::CurrencyPage(QWidget* page) : QObject(page), m_page(page)
{
    compactFont(page);
    auto* g = pageGrid(page);
    curr1 = named(new DropDownCombo(page), "curr1");
    curr1->setEditable(true);
    curr1->setProperty("tag", QStringLiteral("non"));
    // Typed text is never added to the list, so the items come only from devises.dat through
    // list_drop_down.
    curr1->setInsertPolicy(QComboBox::NoInsert);
    curr1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    curr1->setMinimumContentsLength(4);
    curr2 = named(new QLineEdit(page), "curr2");
    curr2->setMinimumWidth(56);
    curr3 = button(QStringLiteral("MàJ Web"), page, "curr3");
    curr4 = button(QStringLiteral("Def"), page, "curr4");
    curr5 = named(new QLineEdit(page), "curr5");
    curr7 = named(new QLineEdit(page), "curr7");
    // Both code displays start from default_currency_code as it is at construction; load later
    // resets them through showDefaultCode.
    curr8 = named(new QLabel(default_currency_code, page), "curr8");
    curr9 = button(QStringLiteral("€"), page, "curr9");
    curr81 = button(default_currency_code, page, "curr81");
    // Overrides the width limit that button set from the caption.
    curr81->setMaximumWidth(40);

    // Row 0 holds the code, its rate per euro, Def and the web update; row 1 holds euros, the two
    // conversion buttons, and the amount in the default currency beside its code.
    g->addWidget(caption(QStringLiteral("Devises"), page, true), 0, 0, 1, 2);
    g->addWidget(curr1, 0, 2);
    g->addWidget(curr2, 0, 3);
    g->addWidget(caption(QStringLiteral("/€"), page), 0, 4);
    g->addWidget(curr4, 0, 5);
    g->addWidget(curr3, 0, 6);
    g->addWidget(caption(QStringLiteral("€"), page), 1, 0);
    g->addWidget(curr5, 1, 1, 1, 2);
    g->addWidget(curr9, 1, 3, Qt::AlignRight);
    g->addWidget(curr81, 1, 4, 1, 2);
    g->addWidget(curr7, 1, 6);
    g->addWidget(curr8, 1, 7);
    // Extra width goes to the code, rate and amount columns in a 1:2:2 ratio; the stretch on row 2
    // keeps the controls at the top.
    g->setColumnStretch(2, 1);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(6, 2);
    g->setRowStretch(2, 1);

    // A code is one of the list's; a rate is above 0; an amount of either sign. "Def" makes
    // the code the default, which curr8 shows: a setting, kept when a code is refused.
    platform::declareText(curr1, InputKind::Text, [this](const QString& t) {
        // The check reads currency_rates at the moment it runs, so a code is accepted only if the
        // list loaded last has a rate for it.
        return currency_rates.rate(utf8(t.trimmed())).has_value();
    })->samples(QStringLiteral("FRF"), QStringLiteral("DEM"))->alsoFills({curr8});
    platform::declareInput(curr2, InputRule::real(Domain::positive()))->computedBy(curr4);
    platform::declareInput(curr5, InputRule::real())->computedBy(curr81);
    platform::declareInput(curr7, InputRule::real())->computedBy(curr9);

    // Opening the drop-down rereads devises.dat, so the items and rates follow the file.
    connect(curr1, &DropDownCombo::droppingDown, this, &CurrencyPage::list_drop_down);
    // Choosing an item or pressing Return in the edit both show that code's rate in curr2.
    connect(curr1, &QComboBox::activated, this, &CurrencyPage::currency_chosen);
    connect(curr1->lineEdit(), &QLineEdit::returnPressed, this, &CurrencyPage::currency_chosen);
    connect(curr3, &QPushButton::clicked, this, &CurrencyPage::update_click);
    connect(curr4, &QPushButton::clicked, this, &CurrencyPage::def_click);
    connect(curr9, &QPushButton::clicked, this, &CurrencyPage::to_euros);
    connect(curr81, &QPushButton::clicked, this, &CurrencyPage::from_euros);
    // Each way writes the other amount; a new default rate converts the euros again.
    platform::declareSets(curr81, {curr7});
    platform::declareSets(curr9, {curr5});
    platform::declareSets(curr4, {curr7});
}

CurrencyPage::~CurrencyPage()
{
    // Balances the setOverrideCursor of update_click when the page goes while an update is still
    // running, so no wait cursor is left on the application.
    if (m_updating)
        QApplication::restoreOverrideCursor();
}

void CurrencyPage::load()
{
    // Code and rate come from the "init" settings, with the built-in default as the fallback for
    // each.
    default_currency_code = shell::get_param(QStringLiteral("init"), QStringLiteral("txd_l"),
                                             QString::fromLatin1(kDefaultCurrencyCode));
    default_currency_rate = shell::get_param_num(QStringLiteral("init"), QStringLiteral("txd_t"), kDefaultCurrencyRate);
    // A blank stored code resets the rate too, so a stored rate is never paired with the fallback
    // code.
    if (default_currency_code.trimmed().isEmpty()) {
        default_currency_code = QString::fromLatin1(kDefaultCurrencyCode);
        default_currency_rate = kDefaultCurrencyRate;
    }
    showDefaultCode();
    // The page opens on the default currency and an amount to convert, unless the boxes
    // hold what was there before.
    list_drop_down();
    // currency_chosen runs only when the default code was actually written into the box.
    if (curr1->currentText().trimmed().isEmpty() && platform::writeInput(curr1, default_currency_code))
        currency_chosen();
    // Only when both amount boxes are empty: 100 euros is written and converted at the default
    // rate.
    if (curr5->text().trimmed().isEmpty() && curr7->text().trimmed().isEmpty()) {
        platform::writeInput(curr5, QStringLiteral("100"));
        from_euros();
    }
}

void CurrencyPage::showDefaultCode()
{
    curr8->setText(default_currency_code);
    curr81->setText(default_currency_code);
}

void CurrencyPage::list_drop_down()
{
    // clear() wipes the edit text, so the typed text is saved here and put back after the rebuild.
    const QString typed = curr1->currentText();
    const auto lines = platform::readTextLines(shell::app_file(QStringLiteral("devises.dat")));
    const CurrencyList list = buildCurrencyList(lines);
    // The rates are replaced on each rebuild, so a refreshed file takes effect at once.
    currency_rates = list.rates;
    curr1->clear();
    for (const std::string& code : list.codes)
        curr1->addItem(QString::fromStdString(code));
    // Index -1 leaves no item selected, so the restored text is what the box shows.
    curr1->setCurrentIndex(-1);
    curr1->setEditText(typed);
}

void CurrencyPage::currency_chosen()
{
    const auto code = platform::readTextInput(curr1);
    // A refused code passes nullopt, so no rate from an earlier code is left as the answer.
    platform::showInputAnswer(curr2, code ? currency_rates.rate(utf8(code->trimmed())) : std::nullopt);
}

void CurrencyPage::def_click()
{
    // Only a code of the list becomes the default (no "abc" button).
    const auto code = platform::readTextInput(curr1);
    if (!code)
        return;
    // A rate that is refused changes no default and leaves no amount converted at the rate
    // before.
    const auto rate = platform::readInput(curr2);
    if (!rate) {
        platform::clearAnswers({curr7});
        return;
    }
    // Code and rate change together, both in memory and in the settings.
    default_currency_code = code->trimmed();
    default_currency_rate = *rate;
    shell::set_param(QStringLiteral("init"), QStringLiteral("txd_l"), default_currency_code);
    shell::set_param(QStringLiteral("init"), QStringLiteral("txd_t"), default_currency_rate);
    showDefaultCode();
    // The amount shown in the default currency follows its new rate.
    from_euros();
}

void CurrencyPage::from_euros()
{
    const auto euros = platform::readInput(curr5);
    // Both directions use default_currency_rate, not curr2: a rate typed without pressing "Def"
    // changes no conversion.
    platform::showInputAnswer(curr7, euros ? fromEuros(*euros, default_currency_rate) : std::nullopt);
}

void CurrencyPage::to_euros()
{
    const auto units = platform::readInput(curr7);
    platform::showInputAnswer(curr5, units ? toEuros(*units, default_currency_rate) : std::nullopt);
}

void CurrencyPage::update_click()
{
    // m_updating makes a second click while a download runs do nothing; each path of the callback
    // ends in finishUpdate, which undoes the three steps below.
    if (m_updating)
        return;
    m_updating = true;
    curr3->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fetch_rate_feed(this, [this](const FeedDownload& download) {
        if (!download.ok) {
            finishUpdate(false, download.error);
            return;
        }
        // Parse the whole document first: "devises.dat" is replaced only by a good one.
        const FeedResult feed = parseRateFeed(std::string_view(download.body.constData(),
                                                               static_cast<std::size_t>(download.body.size())));
        if (feed.error != FeedError::None) {
            finishUpdate(false, QString::fromStdString(feed.detail));
            return;
        }
        // The file is written only after a clean parse, and a failed write is reported like a
        // failed download.
        if (!platform::writeTextLines(shell::app_file(QStringLiteral("devises.dat")), devisesLines(feed.rates))) {
            finishUpdate(false, QStringLiteral("écriture de devises.dat impossible"));
            return;
        }
        // The list is rebuilt from the new file before success is reported.
        list_drop_down();
        finishUpdate(true, QString());
    });
}

void CurrencyPage::finishUpdate(bool ok, const QString& problem)
{
    QApplication::restoreOverrideCursor();
    m_updating = false;
    curr3->setEnabled(true);
    // The detail from the download, parse or write is appended after the translated message.
    if (!ok)
        platform::messageBox(m_page->window(),
                             shell::traduit(QStringLiteral("Chargement impossible - Vérifier la connexion Internet - ")) +
                                 problem);
    // Emitted for both outcomes, with ok telling which one.
    emit update_finished(ok);
}

// --- Check digits -------------------------------------------------------------------------

CheckDigitPage::CheckDigitPage(QWidget* page) : QObject(page)
{
    compactFont(page);
    auto* g = pageGrid(page);
    cean1 = named(new QLineEdit(page), "cean1");
    cean2 = named(new QLineEdit(page), "cean2");
    cean2->setMaximumWidth(30);
    Command16 = button(QStringLiteral("Ok"), page, "Command16");
    g->addWidget(caption(QStringLiteral("Check EAN / GLN / SSCC"), page, true), 0, 0, 1, 4);
    g->addWidget(cean1, 1, 0);
    g->addWidget(Command16, 1, 1);
    g->addWidget(caption(QStringLiteral("Check"), page), 1, 2);
    g->addWidget(cean2, 1, 3);
    g->setColumnStretch(0, 1);
    g->setRowStretch(2, 1);
    // gs1CheckDigit decides both whether cean1 is accepted and what the answer is, so an accepted
    // entry always has a digit.
    platform::declareText(cean1, InputKind::Text, [](const QString& t) { return gs1CheckDigit(utf8(t)).has_value(); })
        ->computedBy(Command16)
        ->samples(QStringLiteral("400638133393"), QStringLiteral("7351353"));
    platform::declareAnswerBoxes({cean2});
    connect(Command16, &QPushButton::clicked, this, &CheckDigitPage::ok_click);
    connect(cean1, &QLineEdit::returnPressed, this, &CheckDigitPage::ok_click);
}

void CheckDigitPage::ok_click()
{
    const auto data = platform::readTextInput(cean1);
    const auto digit = data ? gs1CheckDigit(utf8(*data)) : std::nullopt;
    // A refused entry, or one with no digit, clears cean2 rather than leaving an old digit.
    cean2->setText(digit ? QString::number(*digit) : QString());
}

// --- Loans and rates ----------------------------------------------------------------------

FinancePage::FinancePage(QWidget* page) : QObject(page)
{
    compactFont(page);
    auto* g = pageGrid(page);
    // The boxes are 0 count, 1 rate per period in %, 2 instalment, 3 capital, 4 number of periods,
    // 5 effective rate and 6 nominal rate.
    for (int k = 0; k < 7; ++k)
        tfin[static_cast<std::size_t>(k)] = named(new QLineEdit(page), "tfin", k);
    for (int k = 0; k < 4; ++k)
        fin[static_cast<std::size_t>(k)] = button(QStringLiteral("Calc"), page, "fin", k);
    Command31 = button(QStringLiteral("Calc"), page, "Command31");
    Command32 = button(QStringLiteral("Calc"), page, "Command32");

    // Loan quantities side by side, label above box above "Calc"; the rates below them.
    auto* title = caption(QStringLiteral("Finances"), page, true);
    title->setToolTip(QStringLiteral("Calculez un champ à partir des 3 autres"));
    g->addWidget(title, 0, 0, 1, 2);
    g->addWidget(caption(QStringLiteral("Calculez un champ à partir des 3 autres"), page), 0, 2, 1, 6);
    const struct {
        int box;
        const char* label;
        bool percent;
    } loan[] = {{3, "Capital", false}, {0, "Nb Échéances", false}, {1, "TEG période (*)", true}, {2, "Mt Échéance", false}};
    // A caption wider than its columns keeps a blank's room before the next one.
    const auto spanning = [page](const QString& text) {
        QLabel* l = caption(text, page);
        // A right margin of one blank plus 1 px keeps a caption that spans two columns apart from
        // the next caption.
        l->setContentsMargins(0, 0, l->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 1, 0);
        return l;
    };
    // Column col takes grid columns 2·col and 2·col+1; Capital, for example, goes to columns 0–1
    // with box 3 and fin[3] below it.
    for (int col = 0; col < 4; ++col) {
        const auto& l = loan[col];
        g->addWidget(spanning(QString::fromUtf8(l.label)), 1, 2 * col, 1, 2);
        g->addWidget(tfin[static_cast<std::size_t>(l.box)], 2, 2 * col);
        if (l.percent)
            g->addWidget(caption(QStringLiteral("%"), page), 2, 2 * col + 1);
        g->addWidget(fin[static_cast<std::size_t>(l.box)], 3, 2 * col);
    }
    g->addWidget(spanning(QStringLiteral("Taux Nominal")), 4, 0, 1, 2);
    g->addWidget(spanning(QStringLiteral("Taux Effectif")), 4, 2, 1, 2);
    g->addWidget(spanning(QStringLiteral("Nb Périodes")), 4, 4, 1, 2);
    g->addWidget(caption(QStringLiteral("(*) Période d'une échéance"), page), 6, 4, 1, 4);
    g->addWidget(tfin[6], 5, 0);
    g->addWidget(caption(QStringLiteral("%"), page), 5, 1);
    g->addWidget(tfin[5], 5, 2);
    g->addWidget(caption(QStringLiteral("%"), page), 5, 3);
    g->addWidget(tfin[4], 5, 4);
    g->addWidget(Command32, 6, 0);
    g->addWidget(Command31, 6, 2);
    for (int col = 0; col < 8; col += 2)
        g->setColumnStretch(col, 1);
    g->setRowStretch(7, 1);

    // Each box is the answer of its own "Calc" and an input of the others: a capital and an
    // instalment above 0, a whole count of instalments and of periods, rates above -100 %.
    const Domain rate = Domain::above(-100);
    platform::declareInput(tfin[3], InputRule::real(Domain::positive()))->computedBy(fin[2]);
    platform::declareInput(tfin[0], InputRule::count())->computedBy(fin[2]);
    platform::declareInput(tfin[1], InputRule::real(rate))->computedBy(fin[2]);
    platform::declareInput(tfin[2], InputRule::real(Domain::positive()))->computedBy(fin[3]);
    platform::declareInput(tfin[6], InputRule::real(rate))->computedBy(Command31);
    platform::declareInput(tfin[5], InputRule::real(rate))->computedBy(Command32);
    platform::declareInput(tfin[4], InputRule::count())->computedBy(Command31);
    // The page opens on a worked loan and rate, which the stored boxes replace.
    const double opening[7] = {12, 1, 888.49, 10000, 12, 12.682503, 12};
    for (int k = 0; k < 7; ++k)
        platform::writeInput(tfin[static_cast<std::size_t>(k)], platform::fmt(opening[k]));

    for (int k = 0; k < 4; ++k)
        connect(fin[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] { calc_loan(k); });
    connect(Command31, &QPushButton::clicked, this, &FinancePage::calc_effective);
    connect(Command32, &QPushButton::clicked, this, &FinancePage::calc_nominal);
    // Each "Calc" writes its own box from the others.
    for (int k = 0; k < 4; ++k)
        platform::declareSets(fin[static_cast<std::size_t>(k)], {tfin[static_cast<std::size_t>(k)]});
    platform::declareSets(Command31, {tfin[5]});
    platform::declareSets(Command32, {tfin[6]});
}

void FinancePage::calc_loan(int k)
{
    // Guards the index, because k is used for both the answer box and the switch.
    if (k < 0 || k > 3)
        return;
    // The three other quantities as the boxes hold them: one refused leaves no answer; the
    // answer box alone is written.
    QLineEdit* answer = tfin[static_cast<std::size_t>(k)];
    // v is indexed by box number, and the answer's own slot stays 0.
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) {
        if (i == k)
            continue;
        const auto x = platform::readInput(tfin[static_cast<std::size_t>(i)]);
        if (!x) {
            answer->clear();
            return;
        }
        v[static_cast<std::size_t>(i)] = *x;
    }
    // Binds v[0..3] to count, rate in %, instalment and capital, matching the box numbers.
    const auto& [n, ratePercent, m, c] = v;
    std::optional<double> result;
    switch (k) {
    case 0: result = loanCount(c, ratePercent / 100, m); break;
    // The rate is a fraction inside the loan functions and a percentage in the box: a result of
    // 0.01 shows as 1.
    case 1:
        if (const auto r = loanRate(c, n, m))
            result = 100 * *r;
        break;
    case 2: result = loanInstalment(c, ratePercent / 100, n); break;
    case 3: result = loanCapital(m, ratePercent / 100, n); break;
    }
    // A failed computation passes nullopt rather than a number.
    platform::showInputAnswer(answer, result);
}

void FinancePage::calc_effective()
{
    // Reads the nominal % and the period count together; if either is refused, no rate is
    // computed. For example, 12 and 12 go in as 0.12 and 12.
    const auto jp = platform::readInputs<2>({tfin[6], tfin[4]});
    const auto e = jp ? effectiveRate((*jp)[0] / 100, (*jp)[1]) : std::nullopt;
    platform::showInputAnswer(tfin[5], e ? std::optional(100 * *e) : std::nullopt);
}

void FinancePage::calc_nominal()
{
    const auto ep = platform::readInputs<2>({tfin[5], tfin[4]});
    // The reverse: the effective % and the period count give the nominal rate, shown in %.
    const auto j = ep ? nominalRate((*ep)[0] / 100, (*ep)[1]) : std::nullopt;
    platform::showInputAnswer(tfin[6], j ? std::optional(100 * *j) : std::nullopt);
}

// --- Postcodes ----------------------------------------------------------------------------

PostcodePage::PostcodePage(QWidget* page) : QObject(page)
{
    compactFont(page);
    auto* g = pageGrid(page);
    cp = named(new QLineEdit(page), "cp");
    cp->setToolTip(QStringLiteral("Indiquer un code postal ou ses premiers chiffres"));
    cp->setMaximumWidth(60);
    cpv1 = named(new QLineEdit(page), "cpv1");
    cpv1->setToolTip(QStringLiteral("Indiquer une ville ou ses premières lettres"));
    Command64 = button(QStringLiteral("Ok"), page, "Command64");
    Command65 = button(QStringLiteral("Ok"), page, "Command65");
    // Four parallel lists filled row for row: labels shown in cpv[0], and codes, departments and
    // regions in cpv[1..3].
    for (int i = 0; i < 4; ++i) {
        cpv[static_cast<std::size_t>(i)] = named(new QListWidget(page), "cpv", i);
        cpv[static_cast<std::size_t>(i)]->setProperty("tag", QStringLiteral("non"));
        wrapLines(cpv[static_cast<std::size_t>(i)]);
    }
    // The parallel lists of codes, departments and regions stay out of sight.
    for (int i = 1; i < 4; ++i)
        cpv[static_cast<std::size_t>(i)]->hide();
    cpd = named(new QLineEdit(page), "cpd");
    cpr = named(new QLineEdit(page), "cpr");
    cpd->setReadOnly(true);
    cpr->setReadOnly(true);

    g->addWidget(caption(QStringLiteral("Codes Postaux Français"), page, true), 0, 0, 1, 3);
    g->addWidget(caption(QStringLiteral("Code Postal"), page), 1, 0);
    g->addWidget(cp, 1, 1);
    g->addWidget(Command64, 1, 2);
    g->addWidget(caption(QStringLiteral("Ville"), page), 2, 0);
    g->addWidget(cpv1, 2, 1);
    g->addWidget(Command65, 2, 2);
    g->addWidget(cpv[0], 0, 3, 3, 2);
    g->addWidget(cpd, 3, 0, 1, 3);
    g->addWidget(cpr, 3, 3, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 3);

    // A code or its first digits; a town or its first letters.
    platform::declareText(cp, InputKind::Text, [](const QString& t) {
        // One to five digits, with blanks allowed around them: "75" passes, while "750011" and
        // "7a" are refused. The pattern is compiled once.
        static const QRegularExpression digits(QStringLiteral("^\\s*[0-9]{1,5}\\s*$"));
        return digits.match(t).hasMatch();
    })->computedBy(Command64)->samples(QStringLiteral("75"), QStringLiteral("13"));
    platform::declareText(cpv1, InputKind::Text, [](const QString& t) { return !t.trimmed().isEmpty(); })
        ->computedBy(Command65)
        ->samples(QStringLiteral("PARIS"), QStringLiteral("MARSEILLE"));

    connect(Command64, &QPushButton::clicked, this, &PostcodePage::search);
    connect(Command65, &QPushButton::clicked, this, &PostcodePage::search_town);
    // A town looked up shows the code it finds in the code box.
    platform::declareSets(Command65, {cp});
    connect(cp, &QLineEdit::returnPressed, this, &PostcodePage::search);
    connect(cpv1, &QLineEdit::returnPressed, this, &PostcodePage::search_town);
    // A row change in any list selects the same row in all four.
    for (int i = 0; i < 4; ++i)
        connect(cpv[static_cast<std::size_t>(i)], &QListWidget::currentRowChanged, this, [this, i] { result_chosen(i); });
}

void PostcodePage::search()
{
    // Everything is cleared first, so a refused entry leaves the lists and boxes empty.
    for (QListWidget* l : cpv)
        l->clear();
    cpd->clear();
    cpr->clear();
    // By code when the code box holds something, else by town; the town typed stays beside
    // a search by code, and a code that is not digits finds nothing.
    QString code, town;
    if (!cp->text().trimmed().isEmpty()) {
        const auto typed = platform::readTextInput(cp);
        if (!typed)
            return;
        code = typed->trimmed();
    } else {
        // Clears a code box that held only blanks.
        cp->clear();
        const auto typed = platform::readTextInput(cpv1);
        if (!typed)
            return;
        town = typed->trimmed();
    }

    // The busy pointer stays until the search returns.
    BusyPointer wait;
    const auto lines = platform::readTextLines(shell::app_file(QStringLiteral("codes_postaux.dat")));
    const std::vector<PostcodeHit> hits =
        lines ? searchPostcodes(*lines, utf8(code), utf8(town), shell::departements())
              : std::vector<PostcodeHit>();
    QStringList labels, codes, departements, regions;
    for (const PostcodeHit& h : hits) {
        labels << QString::fromStdString(h.label());
        codes << QString::fromStdString(h.code);
        departements << QString::fromStdString(h.departement);
        regions << QString::fromStdString(h.region);
    }
    // Signals stay blocked while filling, so result_chosen cannot run while only some lists are
    // filled.
    for (QListWidget* l : cpv)
        l->blockSignals(true);
    cpv[0]->addItems(labels);
    cpv[1]->addItems(codes);
    cpv[2]->addItems(departements);
    cpv[3]->addItems(regions);
    for (QListWidget* l : cpv)
        l->blockSignals(false);
    // Nothing found: the code stays as typed beside the empty lists.
    if (!hits.empty())
        showRow(0);
}

void PostcodePage::search_town()
{
    // Emptying the code box sends search down the town branch.
    cp->clear();
    search();
}

void PostcodePage::result_chosen(int list)
{
    if (list < 0 || list > 3)
        return;
    // currentRow is -1 after a clear, and showRow rejects it.
    showRow(cpv[static_cast<std::size_t>(list)]->currentRow());
}

void PostcodePage::showRow(int row)
{
    // Checked against cpv[0] only, which relies on search filling all four lists with the same
    // count.
    if (row < 0 || row >= cpv[0]->count())
        return;
    for (QListWidget* l : cpv) {
        // Blocked so that setting the row does not fire currentRowChanged and re-enter
        // result_chosen.
        l->blockSignals(true);
        l->setCurrentRow(row);
        l->blockSignals(false);
    }
    cpv[0]->scrollToItem(cpv[0]->item(row));
    // The code goes in through writeInput and the department and region as plain text; the code
    // box is also cp's input to a new search.
    platform::writeInput(cp, cpv[1]->item(row)->text());
    cpd->setText(cpv[2]->item(row)->text());
    cpr->setText(cpv[3]->item(row)->text());
}

// --- Name days ----------------------------------------------------------------------------

NameDayPage::NameDayPage(QWidget* page) : QObject(page)
{
    compactFont(page);
    auto* g = pageGrid(page);
    pr1 = named(new QListWidget(page), "pr1");
    pr1->setProperty("tag", QStringLiteral("non"));
    wrapLines(pr1);
    pr2 = named(new QLineEdit(page), "pr2");
    pr2->setReadOnly(true);
    pr2->setMaximumWidth(60);
    g->addWidget(caption(QStringLiteral("Prénoms et Fêtes"), page, true), 0, 0);
    g->addWidget(pr2, 1, 0, Qt::AlignTop);
    g->addWidget(pr1, 0, 1, 3, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);
    connect(pr1, &QListWidget::currentRowChanged, this, &NameDayPage::name_chosen);
}

void NameDayPage::load()
{
    QStringList names;
    for (const shell::NameDay& d : shell::prenoms())
        names << QString::fromStdString(d.names);
    // Blocked so that clearing and refilling do not call name_chosen on passing rows.
    pr1->blockSignals(true);
    pr1->clear();
    pr1->addItems(names);
    pr1->blockSignals(false);
}

void NameDayPage::name_chosen()
{
    // The row indexes the same prenoms list that load used; when feastDay gives nothing, pr2 keeps
    // its text.
    if (const auto day = feastDay(shell::prenoms(), pr1->currentRow()))
        pr2->setText(QString::fromStdString(*day));
}

// --- Registration -------------------------------------------------------------------------

MoneyPages money_pages()
{
    const Current& c = moneyPages();
    // data() is null for any page that is destroyed or was never built.
    return {c.currency.data(), c.checkDigits.data(), c.finance.data(), c.postcodes.data(), c.nameDays.data()};
}

void register_money_pages()
{
    // Repeated calls add the part only once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    shell::Calculator::add_part(shell::MainWindowPart{
        [](shell::Calculator& calc) {
            Current& c = moneyPages();
            c.currency = new CurrencyPage(calc.page(kCurrencyPage));
            c.checkDigits = new CheckDigitPage(calc.page(kCheckDigitPage));
            c.finance = new FinancePage(calc.page(kFinancePage));
            c.postcodes = new PostcodePage(calc.page(kPostcodePage));
            c.nameDays = new NameDayPage(calc.page(kNameDayPage));
            // Runs after every page exists, because compactControls sizes only existing children.
            for (int n : {kCurrencyPage, kCheckDigitPage, kFinancePage, kPostcodePage, kNameDayPage})
                compactControls(calc.page(n));
        },
        [](shell::Calculator&) {
            Current& c = moneyPages();
            // Checked because the guarded pointers are null if a page is gone.
            if (c.currency)
                c.currency->load();
            if (c.nameDays)
                c.nameDays->load();
        },
        {},
        {},
    });
}

}  // namespace calculator
