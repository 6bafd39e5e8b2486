/*
 * Builds the translation editor and keeps a TranslationGrid read from "translate.txt" in step with
 * two lists: l1 holds column 0 (the French text) of every row, and l2 holds the cells of the
 * column picked in the combo box and listed with Command2. Clicking a row in either list selects
 * the same row in the other and copies both texts into t1 and t2. Command1 stores t2 against the
 * French text in t1, and Command3 opens t1 for a new French entry. The grid is written back when
 * the window unloads, unless the file existed but could not be read.
 */
#include "shell/ui/ztrad.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/textfile.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/readable_boxes.h"
#include "shell/ui/app_state.h"

namespace shell {

namespace {

// Sets the object name and hands the widget back, so each member can be created and named inside
// its one member-initialiser expression.
template <typename T>
T* named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

std::filesystem::path translationFile()
{
    return app_file(QStringLiteral("translate.txt"));
}

}  // namespace

ztrad::ztrad(QWidget* parent)
    : ToolWindow(QStringLiteral("ztrad"), QStringLiteral("Traduction"), FormFlag::None, parent),
      l(named(new QComboBox(this), "l")),
      Command2(named(new QPushButton(QStringLiteral("Ok"), this), "Command2")),
      pth(named(new QLabel(this), "pth")),
      t1(named(new QPlainTextEdit(this), "t1")),
      t2(named(new QPlainTextEdit(this), "t2")),
      l1(named(new QListWidget(this), "l1")),
      l2(named(new QListWidget(this), "l2")),
      Command4(named(new QPushButton(QStringLiteral("OFF"), this), "Command4")),
      Command3(named(new QPushButton(QStringLiteral("Add"), this), "Command3")),
      Command1(named(new QPushButton(QStringLiteral("Ok"), this), "Command1"))
{
    resize(954, 578);  // 14310 x 8670 twips
    l->setProperty("tag", QStringLiteral("non"));  // language names stay as written
    pth->setProperty("tag", QStringLiteral("non"));  // a path
    l->setMinimumWidth(180);
    // t1 becomes editable only after Command3 (add) enables it, and storeTranslation disables it
    // again.
    t1->setEnabled(false);
    // Not editable, yet its French text reads (the style's disabled grey does not).
    t1->setPalette(platform::readableBoxPalette(t1->palette()));
    t1->setMaximumHeight(70);
    t2->setMaximumHeight(70);
    // The translation being written: any text.
    platform::declareText(t2, platform::InputKind::Text);

    auto* top = new QHBoxLayout;
    top->addWidget(l);
    top->addWidget(Command2);
    top->addWidget(pth, 1);
    top->addWidget(Command4);
    auto* texts = new QGridLayout;
    texts->addWidget(t1, 0, 0);
    texts->addWidget(Command3, 0, 1, Qt::AlignTop);
    texts->addWidget(t2, 1, 0);
    texts->addWidget(Command1, 1, 1, Qt::AlignTop);
    auto* lists = new QHBoxLayout;
    lists->addWidget(l1);
    lists->addWidget(l2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(texts);
    v->addLayout(lists, 1);

    connect(l, &QComboBox::activated, this, &ztrad::chooseLanguage);
    connect(Command2, &QPushButton::clicked, this, &ztrad::listColumn);
    // Each list passes itself first, so listClicked knows which list was clicked and which list
    // must follow it.
    connect(l1, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { listClicked(l1, l2, l1->row(it)); });
    connect(l2, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { listClicked(l2, l1, l2->row(it)); });
    // Scrolling one list scrolls the other to the same top entry.
    connect(l1->verticalScrollBar(), &QScrollBar::valueChanged, l2->verticalScrollBar(), &QScrollBar::setValue);
    // This does not loop: QScrollBar::setValue emits valueChanged only when the value changes, so
    // the echo stops at the second bar.
    connect(l2->verticalScrollBar(), &QScrollBar::valueChanged, l1->verticalScrollBar(), &QScrollBar::setValue);
    connect(Command3, &QPushButton::clicked, this, &ztrad::add);
    connect(Command1, &QPushButton::clicked, this, &ztrad::storeTranslation);
    connect(Command4, &QPushButton::clicked, this, &ToolWindow::unload);

    load();
}

void ztrad::load()
{
    l->clear();
    l1->clear();
    l2->clear();
    pth->setText(QDir::toNativeSeparators(app_path() + QStringLiteral("translate.txt")));
    const auto path = translationFile();
    const auto lines = platform::readTextLines(path);
    std::error_code ec;
    // The file is kept only when reading failed while the file is still there; a missing file
    // gives an empty grid, which is written fresh on unload.
    m_keepFile = !lines && std::filesystem::exists(path, ec);
    m_grid = TranslationGrid::fromLines(lines ? *lines : std::vector<std::string>());
    for (const std::string& name : m_grid.languages())
        l->addItem(QString::fromStdString(name));
    // No language is shown as chosen, which matches m_chosenColumn staying 0 until the user
    // activates an entry.
    l->setCurrentIndex(-1);
    QStringList french;
    for (std::size_t r = 0; r < m_grid.rowCount(); ++r)
        french << QString::fromStdString(m_grid.cell(r, 0));
    l1->addItems(french);
}

void ztrad::chooseLanguage(int position)
{
    // Combo position p is grid column p + 1, because column 0 is French: position 0 selects column
    // 1.
    if (position >= 0)
        m_chosenColumn = position + 1;
}

void ztrad::listColumn()
{
    // Before a language is chosen the column would be the French one: nothing to list.
    if (m_chosenColumn == 0)
        return;
    // l2 is refilled row for row from the grid, so its row r stands beside row r of l1.
    l2->clear();
    QStringList cells;
    for (std::size_t r = 0; r < m_grid.rowCount(); ++r)
        cells << QString::fromStdString(m_grid.cell(r, static_cast<std::size_t>(m_chosenColumn)));
    l2->addItems(cells);
}

void ztrad::listClicked(QListWidget* clicked, QListWidget* other, int position)
{
    if (position < 0)
        return;
    m_selectedIndex = position;
    const auto textAt = [position](QListWidget* list) {
        // The other list may be shorter (l2 is empty before Command2), so a missing row gives an
        // empty text instead of a null item.
        return position < list->count() ? list->item(position)->text() : QString();
    };
    t1->setPlainText(textAt(l1));
    t2->setPlainText(textAt(l2));
    if (position < other->count()) {
        other->setCurrentRow(position);
        // Copying the clicked list's scroll position keeps the two selected rows side by side.
        other->verticalScrollBar()->setValue(clicked->verticalScrollBar()->value());
    }
}

void ztrad::add()
{
    t1->clear();
    t2->clear();
    t1->setEnabled(true);
    t1->setFocus();
}

void ztrad::storeTranslation()
{
    // Nothing is stored before a language is chosen: column 0 is the French text itself.
    if (m_chosenColumn == 0)
        return;
    // This is measured before anything is added: only when l2 holds a full column can it take a
    // new cell at the same row as l1.
    const bool listed = l2->count() == l1->count();
    const auto stored = m_grid.store(t1->toPlainText().toStdString(), t2->toPlainText().toStdString(),
                                     static_cast<std::size_t>(m_chosenColumn));
    if (stored) {
        const auto cell = [this, &stored](std::size_t column) {
            return QString::fromStdString(m_grid.cell(stored->row, column));
        };
        const int row = static_cast<int>(stored->row);
        // A new row appends one French entry to l1; l2 follows only if it was listed, which keeps
        // the equal counts that `listed` relies on.
        if (stored->appended) {
            l1->addItem(cell(0));
            if (listed)
                l2->addItem(cell(static_cast<std::size_t>(m_chosenColumn)));
        } else if (listed && row < l2->count()) {
            l2->item(row)->setText(cell(static_cast<std::size_t>(m_chosenColumn)));
        }
    }
    // t1 goes back to read-only, and Command3 must enable it again before another new entry.
    t1->setEnabled(false);
}

void ztrad::onUnload()
{
    // A failed write is reported; when m_keepFile is set, nothing is written at all.
    if (!m_keepFile && !platform::writeTextLines(translationFile(), m_grid.toLines()))
        report_unwritable(translationFile());
    // The active language is then set from the "des_trad" parameter of "init", with 0 passed as
    // the default, and the translations are read again so the edits take effect.
    set_langue(get_param_int(QStringLiteral("init"), QStringLiteral("des_trad"), 0));
    read_translations();
}

}  // namespace shell
