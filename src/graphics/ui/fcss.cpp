#include "graphics/ui/fcss.h"

#include <algorithm>
#include <cctype>

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVariant>

#include "graphics/css_catalogue.h"
#include "graphics/css_reader.h"
#include "graphics/css_writer.h"
#include "graphics/ui/css_preview.h"
#include "graphics/ui/palette_couleurs.h"
#include "platform/textfile.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/font_family_box.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "platform/ui/user_settings.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"

namespace graphics {

namespace {

// Where the last style-sheet file read or saved is remembered.
const QString kSettingApp = QStringLiteral("css");
const QString kSettingSection = QStringLiteral("file");
const QString kSettingKey = QStringLiteral("open");

using platform::placed;

// Lists of data (styles, values, units, fonts) are not translated.
QComboBox* dataList(QWidget* parent, const char* name, int left, int top, int width, int height, bool editable,
                    int index = -1)
{
    auto* c = placed<QComboBox>(parent, name, left, top, width, height, index);
    c->setProperty("tag", QStringLiteral("non"));
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QPushButton* placedButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* b = placed<QPushButton>(parent, name, left, top, width, height);
    b->setText(caption);
    return b;
}

QLabel* label(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* l = new QLabel(caption, parent);
    platform::setGeometryTwips(l, left, top, width, height);
    return l;
}

using platform::fromView;

bool writeLines(const QString& file, const std::vector<std::string>& lines)
{
    return platform::writeTextLines(file.toStdString(), lines);
}

// The units a placeholder's value takes ("<length>": in, cm...); none for the others.
QStringList unitsOf(const QString& choice)
{
    if (choice == QLatin1String("<angle>"))
        return {QStringLiteral("deg")};
    if (choice == QLatin1String("<frequency>"))
        return {QStringLiteral("Khz")};
    if (choice == QLatin1String("<percentage>"))
        return {QStringLiteral("%")};
    if (choice == QLatin1String("<length>"))
        return {"in", "cm", "mm", "pt", "pc", "em", "ex", "px", "+", "-"};
    return {};
}

// Whether some tab has a property p.
bool rowFilled(int p)
{
    for (int t = 1; t <= kCssTabs; ++t)
        if (!table_pr(p, t).empty())
            return true;
    return false;
}

// Whether row p shows its value box (a choice of some tab is a placeholder) and its unit list
// (a placeholder of some tab takes units).
bool rowShowsValue(int p)
{
    for (int t = 1; t <= kCssTabs; ++t)
        for (const std::string& c : propertyChoices(p, t))
            if (isPlaceholder(c))
                return true;
    return false;
}

bool rowShowsUnits(int p)
{
    for (int t = 1; t <= kCssTabs; ++t)
        for (const std::string& c : propertyChoices(p, t))
            if (!unitsOf(fromView(c)).isEmpty())
                return true;
    return false;
}

// The style the rows store into when the window has none yet, added by "Add".
const char* const kFcssRowsStyle = ".row";

}  // namespace

fcss::fcss(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("fcss"), QStringLiteral("CSS Builder"),
                        shell::FormFlag::NoRestore | shell::FormFlag::NoSave, parent)
{
    setFixedSize(platform::twipsToPixels(11835), platform::twipsToPixels(10710));

    // Captions and buttons with room for their longer translations.
    label(this, QStringLiteral("Css File:"), 120, 150, 1200, 255);
    fn = placed<QLineEdit>(this, "fn", 1380, 120, 7140, 315);
    rech_fic = placedButton(this, "rech_fic", QStringLiteral("?"), 8580, 120, 315, 315);
    load_fic = placedButton(this, "load_fic", QStringLiteral("Ok"), 8940, 120, 495, 315);
    save_fic = placedButton(this, "save_fic", QStringLiteral("Save File"), 9480, 120, 1620, 315);
    fin = placedButton(this, "fin", QStringLiteral("OFF"), 11160, 120, 555, 315);
    fin->setProperty("index", 0);
    fin->setToolTip(QStringLiteral("Exit"));
    // "Save File" as wide as its translation needs: the file box gives it the room.
    const int saveGrowth = shell::widen_button_row({save_fic}, {load_fic, rech_fic}, shell::RowGrowth::EachToItsCaption, true);
    fn->resize(fn->width() - saveGrowth, fn->height());

    label(this, QStringLiteral("Style"), 120, 600, 1200, 255);
    sn = dataList(this, "sn", 1380, 570, 1500, 315, true);
    add = placedButton(this, "add", QStringLiteral("Add"), 2925, 570, 660, 315);
    del = placedButton(this, "del", QStringLiteral("Del"), 3630, 570, 660, 315);
    copy = placedButton(this, "copy", QStringLiteral("Copy from"), 4335, 570, 1200, 315);
    sn1 = dataList(this, "sn1", 5580, 570, 1500, 315, false);
    QLabel* fonts = label(this, QStringLiteral("Fonts"), 7170, 600, 1080, 255);
    ff = placed<platform::FontFamilyBox>(this, "ff", 8310, 570, 2325, 315);
    // Each button of the row as wide as its translation needs; what follows moves along.
    shell::widen_button_row({add, del, copy}, {sn1, fonts, ff});
    ff->setProperty("tag", QStringLiteral("non"));

    // The tab strip alone: the rows and the text box below it serve every tab.
    SSTab1 = placed<QTabWidget>(this, "SSTab1", 60, 990, 11625, 435);
    SSTab1->setDocumentMode(true);
    for (const char* caption : cssTabCaptions())
        SSTab1->addTab(new QWidget(), QString::fromLatin1(caption));

    p1 = placed<QWidget>(this, "p1", 60, 1290, 11655, 4845);
    QFont captionFont = font();
    captionFont.setPointSizeF(std::min(8.0, captionFont.pointSizeF()));
    for (int i = 0; i < kCssProperties; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Five columns, four lines; a little wider than the lists so that the longest
        // property names fit in the caption.
        f_pr[k] = placed<QGroupBox>(p1, "f_pr", 120 + 2250 * (i % 5), 120 + 1140 * (i / 5), 2175, 1125, i);
        f_pr[k]->setFont(captionFont);
        f_pr[k]->setProperty("tag", QStringLiteral("non"));  // property names of the style sheets
        c_pr[k] = dataList(f_pr[k], "c_pr", 120, 270, 1935, 315, true, i);
        v_pr[k] = placed<QLineEdit>(f_pr[k], "v_pr", 120, 660, 1035, 315, i);
        u_pr[k] = dataList(f_pr[k], "u_pr", 1200, 660, 855, 315, true, i);
        for (QWidget* w : {static_cast<QWidget*>(c_pr[k]), static_cast<QWidget*>(v_pr[k]), static_cast<QWidget*>(u_pr[k])})
            w->setFont(font());
        // A row no tab fills (the twentieth), and a value box or unit list that no choice of
        // its row's properties shows, never show: they stay disabled and nothing is typed there.
        f_pr[k]->setEnabled(rowFilled(i + 1));
        v_pr[k]->setEnabled(rowShowsValue(i + 1));
        u_pr[k]->setEnabled(rowShowsUnits(i + 1));
    }
    css = placed<QPlainTextEdit>(this, "css", 60, 1425, 11655, 4680);
    css->hide();
    SSTab1->raise();

    auto* preview = new TextBrowserPreview(this);
    preview->setObjectName(QStringLiteral("wb"));
    platform::setGeometryTwips(preview, 60, 6180, 8295, 4215);
    wb = preview;
    pclr = new palette_couleurs(this);
    platform::setGeometryTwips(pclr, 8400, 6180, 3315, 4215);

    // A file name and a style name are free text; "Add" adds the style named.
    platform::declareText(fn, platform::InputKind::Text);
    platform::declareText(sn, platform::InputKind::Text)->computedBy(add);
    // The style's text on the last tab answers the rows of the others (nothing typed there is read).
    platform::declareAnswersOnAnotherTab({css});
    // A row stores into the current style: a value its property takes (a keyword of its list, a
    // number one of its placeholders takes, any text where it has a placeholder for one, or the
    // value read from a sheet it shows), and a unit its property takes. A blank value sets
    // nothing, as a refused one does. The value boxes and unit lists show only with a
    // placeholder chosen, which a window test does for every row.
    const char* const rowsTest = "FcssWindowTest.ValueAndUnitOfEveryRowAreStoredAsTyped";
    for (int i = 0; i < kCssProperties; ++i) {
        const auto k = static_cast<std::size_t>(i);
        platform::declareText(c_pr[k], platform::InputKind::Text, [this, i](const QString& t) { return valueTaken(i, t); })
            ->withOthers({{sn, QString::fromLatin1(kFcssRowsStyle)}})
            ->noAnswerAt(platform::Edge::Empty)
            ->coveredBy(rowsTest);
        platform::declareText(u_pr[k], platform::InputKind::Text, [this, i](const QString& t) { return unitTaken(i, t); })
            ->withOthers({{sn, QString::fromLatin1(kFcssRowsStyle)}, {v_pr[k], QStringLiteral("12")}})
            ->coveredBy(rowsTest);
    }
    // A value box holds free text (a colour, an address, a name) unless its row's choice stands
    // for a number ("<length>"...): then a number the property takes, either decimal separator,
    // or nothing (not set).
    for (int i = 0; i < kCssProperties; ++i)
        if (v_pr[static_cast<std::size_t>(i)]->isEnabled())
            platform::declareText(v_pr[static_cast<std::size_t>(i)], platform::InputKind::Text, [this, i](const QString& t) {
                const std::string choice = c_pr[static_cast<std::size_t>(i)]->currentText().toStdString();
                const auto domain = cssNumberDomain(i + 1, selectedTab(), choice);
                return !domain || t.trimmed().isEmpty() ||
                       cssNumber(t.toStdString(), *domain, cssUnits(i + 1, selectedTab())).has_value();
            })
                ->samples(QStringLiteral("12"), QStringLiteral("24"))
                ->withOthers({{sn, QString::fromLatin1(kFcssRowsStyle)}})
                ->noAnswerAt(platform::Edge::Empty)
                ->coveredBy(rowsTest);
    // Deleting the style empties the rows that showed it.
    for (std::size_t k = 0; k < static_cast<std::size_t>(kCssProperties); ++k) {
        platform::declareSets(del, {c_pr[k], u_pr[k]});
        if (platform::declarationOf(v_pr[k]))
            platform::declareSets(del, {v_pr[k]});
    }

    // Load: the remembered file, no style, the fonts, the first preview, palette, first tab.
    fn->setText(platform::get_setting(kSettingApp, kSettingSection, kSettingKey));
    ff->addItem(QString());
    ff->addItems(platform::fontFamilies());
    m_chemin = shell::app_path();
    if (!m_chemin.endsWith(QLatin1Char('/')))
        m_chemin += QLatin1Char('/');
    writeLoadState();
    pclr->remp_cl();
    showTab();
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { showTab(); });
    for (int i = 0; i < kCssProperties; ++i) {
        const auto k = static_cast<std::size_t>(i);
        connect(c_pr[k], &QComboBox::currentTextChanged, this, [this, i] { valueChoice(i); });
        connect(v_pr[k], &QLineEdit::textChanged, this, [this] { storeTab(); });
        connect(u_pr[k], &QComboBox::currentTextChanged, this, [this] { storeTab(); });
    }
    connect(pclr, &palette_couleurs::clicked, this, &fcss::paletteClick);
    connect(ff, &QComboBox::activated, this, [this] { fontClick(); });
    connect(sn, &QComboBox::activated, this, &fcss::styleClick);
    connect(add, &QPushButton::clicked, this, &fcss::addStyle);
    connect(del, &QPushButton::clicked, this, &fcss::deleteStyle);
    sn1->installEventFilter(this);
    connect(copy, &QPushButton::clicked, this, &fcss::copyStyle);
    connect(rech_fic, &QPushButton::clicked, this, &fcss::chooseFile);
    connect(load_fic, &QPushButton::clicked, this, &fcss::readFile);
    connect(save_fic, &QPushButton::clicked, this, &fcss::saveFile);
    connect(fin, &QPushButton::clicked, this, &fcss::unload);
}

fcss::~fcss() = default;

int fcss::selectedTab() const { return SSTab1->currentIndex() + 1; }

bool fcss::valueTaken(int row, const QString& text) const
{
    // The value read from a sheet that the list does not offer stays the row's own.
    const QString typed = text.trimmed();
    return typed == m_kept[static_cast<std::size_t>(row)] || cssValueTaken(row + 1, selectedTab(), typed.toStdString());
}

bool fcss::unitTaken(int row, const QString& text) const
{
    // What the list offers ("+", "-" beside the lengths), or a unit the property takes.
    const QString typed = text.trimmed();
    const QComboBox* list = u_pr[static_cast<std::size_t>(row)];
    for (int j = 0; j < list->count(); ++j)
        if (list->itemText(j).trimmed() == typed)
            return true;
    return cssUnitTaken(row + 1, selectedTab(), typed.toStdString());
}

style_css* fcss::current()
{
    if (m_style_courant < 1 || m_style_courant > nb_styles())
        return nullptr;
    return &m_styles[static_cast<std::size_t>(m_style_courant - 1)];
}

QString fcss::filePath() const
{
    const QString name = fn->text().trimmed();
    return QFileInfo(name).isAbsolute() ? name : m_chemin + name;
}

void fcss::writeLoadState()
{
    writeLines(m_chemin + QStringLiteral("css_builder.css"), loadStateSheet());
    writeLines(m_chemin + QStringLiteral("style.htm"), loadStatePage());
    wb->navigate(m_chemin + QStringLiteral("style.htm"));
}

void fcss::aff_all()
{
    writeLines(m_chemin + QStringLiteral("css_builder.css"), previewSheet(m_styles, current()));
    writeLines(m_chemin + QStringLiteral("style.htm"), previewPage(m_styles, sn->currentText().toStdString()));
    wb->navigate(m_chemin + QStringLiteral("style.htm"));
}

void fcss::aff_css()
{
    const style_css* s = current();
    css->setPlainText(s ? fromView(cssTabText(*s)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : QString());
}

void fcss::showTab()
{
    const int t = selectedTab();
    if (t == kCssTextTab) {
        p1->hide();
        css->show();
        aff_css();
        return;
    }
    occupe = true;
    m_ligne_couleur = -1;
    p1->show();
    css->hide();
    const style_css* s = current();
    for (int i = 0; i < kCssProperties; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int p = i + 1;
        f_pr[k]->hide();
        f_pr[k]->setTitle(QString());
        c_pr[k]->clear();
        c_pr[k]->clearEditText();
        u_pr[k]->clear();
        u_pr[k]->clearEditText();
        v_pr[k]->clear();
        m_kept[k].clear();
        if (table_pr(p, t).empty())
            continue;
        if (const auto samples = cssValueSamples(p, t))
            platform::declarationOf(c_pr[k])->samples(fromView(samples->first), fromView(samples->second));
        f_pr[k]->setTitle(fromView(table_pr(p, t)));
        f_pr[k]->show();
        u_pr[k]->hide();
        v_pr[k]->hide();
        const std::vector<std::string> choices = propertyChoices(p, t);
        const CssValue stored = s ? s->at(t, p) : CssValue{};
        int match = 0;
        for (std::size_t c = 0; c < choices.size(); ++c) {
            c_pr[k]->addItem(fromView(choices[c]));
            if (!stored.valeur.empty() && choices[c] == stored.valeur)
                match = static_cast<int>(c) + 1;
        }
        if (stored.valeur.empty())
            continue;
        const int placeholder = firstPlaceholder(p, t);
        if (match > 0 || placeholder > 0) {
            c_pr[k]->setCurrentIndex((match > 0 ? match : placeholder) - 1);
        } else {
            // A value the list does not offer stays in the list's own text, so the next
            // store keeps it.
            m_kept[k] = fromView(joinValue(stored.valeur, stored.unite)).trimmed();
            c_pr[k]->setEditText(m_kept[k]);
        }
        if (isPlaceholder(c_pr[k]->currentText().toStdString())) {
            v_pr[k]->setText(fromView(stored.valeur));
            u_pr[k]->setEditText(fromView(stored.unite));
        }
    }
    occupe = false;
}

void fcss::storeTab()
{
    const int t = selectedTab();
    if (occupe || t == kCssTextTab)
        return;
    if (style_css* s = current()) {
        for (int i = 0; i < kCssProperties; ++i)
            s->at(t, i + 1) = rowValue(i);
    }
    aff_all();
    aff_css();
}

CssValue fcss::rowValue(int row) const
{
    const auto k = static_cast<std::size_t>(row);
    const auto listed = platform::readTextInput(c_pr[k]);
    if (!listed)
        return {};
    const std::string choice = listed->toStdString();
    if (v_pr[k]->text().isEmpty()) {
        if (isPlaceholder(choice))
            return {};  // a bare placeholder sets nothing
        // A number typed in the list is written as a sheet takes it.
        const auto number = cssOffers(row + 1, selectedTab(), choice) ? std::nullopt : cssNumberTaken(row + 1, selectedTab(), choice);
        return CssValue{number ? *number : choice, std::string()};
    }
    const auto typed = platform::readTextInput(v_pr[k]);
    const auto listedUnit = platform::readTextInput(u_pr[k]);
    if (!typed || !listedUnit)
        return {};
    const std::string unit = listedUnit->toStdString();
    const auto domain = cssNumberDomain(row + 1, selectedTab(), choice);
    if (!domain)
        return {typed->toStdString(), unit};
    const auto number = cssNumber(typed->toStdString(), *domain, cssUnits(row + 1, selectedTab()));
    if (!number)
        return {};
    // A unit typed after the number is the one written: the list's would follow it ("12pxpx").
    const bool ownUnit = std::isalpha(static_cast<unsigned char>(number->back())) || number->back() == '%';
    return CssValue{*number, ownUnit ? std::string() : unit};
}

void fcss::valueChoice(int row)
{
    const auto k = static_cast<std::size_t>(row);
    {
        // The row's own controls change below; the one store comes at the end.
        const bool was = occupe;
        occupe = true;
        u_pr[k]->hide();
        m_ligne_couleur = -1;
        const QString text = c_pr[k]->currentText();
        if (text.startsWith(QLatin1Char('<'))) {
            v_pr[k]->show();
            u_pr[k]->clear();
            u_pr[k]->addItem(QStringLiteral(" "));
            const QStringList units = unitsOf(text);
            u_pr[k]->addItems(units);
            if (!units.isEmpty())
                platform::declarationOf(u_pr[k])->samples(units.size() > 1 ? units[0] : QStringLiteral(" "),
                                                          units.size() > 1 ? units[1] : units[0]);
            u_pr[k]->setVisible(!units.isEmpty());
            if (text == QLatin1String("<color>"))
                m_ligne_couleur = row;
        } else {
            v_pr[k]->hide();
            v_pr[k]->clear();
            u_pr[k]->clear();
        }
        occupe = was;
    }
    storeTab();
}

void fcss::paletteClick(int cell)
{
    if (selectedTab() == kCssTextTab || m_ligne_couleur < 0)
        return;
    v_pr[static_cast<std::size_t>(m_ligne_couleur)]->setText(pclr->clr[static_cast<std::size_t>(cell)]->tag());
}

void fcss::fontClick()
{
    if (style_css* s = current())
        s->at(1, 2) = CssValue{ff->currentText().toStdString(), std::string()};
    showTab();
    aff_all();
}

void fcss::styleClick(int position)
{
    occupe = true;
    m_style_courant = position + 1;
    showTab();
    aff_all();
    occupe = false;
}

void fcss::selectStyle(int position)
{
    sn->setCurrentIndex(position);
    sn->setEditText(sn->itemText(position));
    styleClick(position);
}

void fcss::addStyle()
{
    const QString n = sn->currentText().trimmed();
    if (n.isEmpty())
        return;
    for (int j = 0; j < sn->count(); ++j)
        if (sn->itemText(j).trimmed() == n)
            return;
    if (nb_styles() >= kMaxStyles) {
        platform::messageBox(this, shell::traduit(QStringLiteral("La liste est pleine : 1000 styles au plus.")));
        return;
    }
    sn->addItem(n);
    style_css s;
    s.nom = n.toStdString();
    m_styles.push_back(std::move(s));
    m_style_courant = nb_styles();
    selectStyle(nb_styles() - 1);
    aff_css();
}

void fcss::deleteStyle()
{
    const QString n = sn->currentText().trimmed();
    int k = -1;
    for (int j = 0; j < sn->count() && k < 0; ++j)
        if (sn->itemText(j).trimmed() == n)
            k = j;
    if (k < 0)
        return;
    occupe = true;
    m_styles.erase(m_styles.begin() + k);
    occupe = false;
    sn->removeItem(k);
    if (m_styles.empty()) {
        // Back to the state of a new window: no style, empty rows, the first preview.
        m_style_courant = 0;
        sn->setCurrentIndex(-1);
        sn->clearEditText();
        showTab();
        writeLoadState();
    } else {
        selectStyle(0);
    }
    aff_css();
}

void fcss::refillSources()
{
    sn1->clear();
    for (int j = 0; j < sn->count(); ++j)
        sn1->addItem(sn->itemText(j));
    sn1->setCurrentIndex(-1);
}

void fcss::copyStyle()
{
    const QString n = sn->currentText().trimmed();
    if (n.isEmpty())
        return;
    int target = -1;
    for (int j = 0; j < sn->count() && target < 0; ++j)
        if (sn->itemText(j).trimmed() == n)
            target = j;
    const bool isNew = target < 0;
    if (isNew && nb_styles() >= kMaxStyles) {
        platform::messageBox(this, shell::traduit(QStringLiteral("La liste est pleine : 1000 styles au plus.")));
        return;
    }
    const int source = sn1->currentIndex();
    const bool hasSource = source >= 0 && source < nb_styles();
    const style_css from = hasSource ? m_styles[static_cast<std::size_t>(source)] : style_css();
    occupe = true;
    if (isNew) {
        m_styles.emplace_back();
        target = nb_styles() - 1;
    }
    m_style_courant = target + 1;
    style_css& to = m_styles[static_cast<std::size_t>(target)];
    to.nom = n.toStdString();
    if (hasSource)
        to.copyValuesFrom(from);
    occupe = false;
    if (isNew)
        sn->addItem(n);
    selectStyle(target);
    aff_css();
}

void fcss::chooseFile()
{
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("*.css"));
    dialog.setDefaultSuffix(QStringLiteral("css"));
    const QFileInfo now(filePath());
    dialog.setDirectory(fn->text().trimmed().isEmpty() || !now.dir().exists() ? m_chemin : now.absolutePath());
    int result = QDialog::Rejected;
    platform::markOwnDialog(this, [&] { result = dialog.exec(); });
    // A cancelled dialog leaves the name as it was.
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        fn->setText(dialog.selectedFiles().constFirst());
}

void fcss::readFile()
{
    if (fn->text().trimmed().isEmpty())
        return;
    const CssReadResult r = readCssFile(filePath().toStdString());
    if (r.error == CssReadError::CannotOpen) {
        platform::messageBox(this, shell::traduit(QStringLiteral("Impossible de lire le fichier %1")).arg(filePath()));
        return;
    }
    m_styles = r.styles;
    sn->clear();
    for (const style_css& s : m_styles)
        sn->addItem(fromView(s.nom));
    if (r.error == CssReadError::TooManyStyles)
        platform::messageBox(this, shell::traduit(QStringLiteral("Plus de 1000 styles : seuls les 1000 premiers sont lus.")));
    else
        platform::save_setting(kSettingApp, kSettingSection, kSettingKey, fn->text());
    if (m_styles.empty()) {
        sn->clearEditText();
        m_style_courant = 0;
    } else {
        sn->setCurrentIndex(0);
        sn->setEditText(sn->itemText(0));
        m_style_courant = 1;
    }
    showTab();
    aff_css();
    aff_all();
}

void fcss::saveFile()
{
    if (fn->text().trimmed().isEmpty())
        return;
    if (!writeLines(filePath(), savedSheet(m_styles))) {
        platform::messageBox(this, shell::traduit(QStringLiteral("Impossible d'écrire le fichier %1")).arg(filePath()));
        return;
    }
    platform::save_setting(kSettingApp, kSettingSection, kSettingKey, fn->text());
}

bool fcss::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sn1 && event->type() == QEvent::FocusIn)
        refillSources();
    return shell::ToolWindow::eventFilter(watched, event);
}

}  // namespace graphics
