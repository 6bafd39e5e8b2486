/*
 * Builds the biorhythm window: name, birth date and birth time boxes, a list of saved persons, a
 * chart, and a scroll bar that moves the chart's centre date. The three combo boxes in ex hold
 * names, birth dates and birth times at the same index, and savePersons writes them back row by
 * row, so every row added to or removed from one list is added to or removed from all three. draw
 * reads the birth and centre boxes, asks biorhythmChart for the curves and fills the chart's four
 * columns. m_unreadable, set by loadPersons, stops every later save, so an existing file that
 * could not be read is never overwritten.
 */
#include "calculator/ui/bio.h"

#include <filesystem>

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "calculator/biorhythm.h"
#include "platform/dates.h"
#include "platform/ui/chart.h"
#include "shell/ui/app_state.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"

namespace calculator {

namespace {

const QString kTip = QStringLiteral("Si vous superposez des courbes, ne changez pas les intervalles !");

std::filesystem::path personsFile()
{
    return shell::app_file(QStringLiteral("bio.txt"));
}

using platform::fromView;

}  // namespace

// With no function given, the system clock supplies today; todaySerial, and so the centre date,
// depend on it.
bio::bio(std::function<QDate()> today, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("bio"), QStringLiteral("Biorythmes"), shell::FormFlag::None, parent),
      m_today(today ? std::move(today) : [] { return QDate::currentDate(); })
{
    const auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    x1 = box("x1");
    x2 = box("x2");
    x3 = box("x3");
    va = box("va");
    for (QLineEdit* e : {x1, x2, x3})
        e->setToolTip(kTip);
    // Only the birth date and time boxes are filtered, so that eventFilter can tidy them when they
    // lose focus.
    x2->installEventFilter(this);
    x3->installEventFilter(this);
    ha = new QScrollBar(Qt::Horizontal, this);
    ha->setObjectName("ha");
    // The scroll bar's value is a day offset from today; centreChanged adds it to todaySerial to
    // get the centre date.
    ha->setRange(-50, 50);
    ha->setValue(0);
    for (int i = 0; i < 3; ++i) {
        auto* list = new QComboBox(this);
        list->setObjectName("ex");
        list->setProperty("index", i);
        // Only the list of names is shown; the birth dates and times stay hidden and are written
        // into the boxes by pick.
        list->setVisible(i == 0);
        ex[static_cast<std::size_t>(i)] = list;
    }
    ch1 = new platform::Chart(this);
    ch1->setObjectName("ch1");
    ch1->setMinimumSize(640, 360);
    const auto pictureButton = [this](const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setIcon(style()->standardIcon(icon));
        return b;
    };
    Command1 = pictureButton("Command1", QStyle::SP_MediaPlay);
    platform::explainPicture(Command1, QStringLiteral("Tracer les courbes"));
    Command5 = pictureButton("Command5", QStyle::SP_DialogSaveButton);
    platform::explainPicture(Command5, QStringLiteral("Enregistrer la personne"));
    Command3 = pictureButton("Command3", QStyle::SP_TrashIcon);
    platform::explainPicture(Command3, QStringLiteral("Supprimer la personne choisie"));
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName("Command2");

    auto* person = new QGridLayout();
    person->addWidget(new QLabel(QStringLiteral("Nom"), this), 0, 0);
    person->addWidget(x1, 0, 1);
    person->addWidget(ex[0], 0, 2, 1, 3);
    person->addWidget(new QLabel(QStringLiteral("Date de naissance :"), this), 1, 0, 1, 2);
    person->addWidget(new QLabel(QStringLiteral("Date"), this), 2, 0);
    person->addWidget(x2, 2, 1);
    person->addWidget(new QLabel(QStringLiteral("hh:mm"), this), 2, 2);
    person->addWidget(x3, 2, 3);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(Command1);
    buttons->addWidget(Command5);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    person->addLayout(buttons, 3, 0, 1, 5);
    auto* centre = new QHBoxLayout();
    centre->addWidget(ha, 1);
    centre->addWidget(va);
    auto* main = new QVBoxLayout(this);
    main->addLayout(person);
    main->addWidget(ch1, 1);
    main->addLayout(centre);

    // A name is free text; the birth and centre dates are dates (an empty birth date counts as
    // day 0); an empty birth time adds nothing.
    using platform::InputKind;
    platform::declareText(x1, InputKind::Text);
    const auto date = [](const QString& t) { return parseDateSerial(t.toStdString()).has_value(); };
    platform::declareText(x2, InputKind::Date, [date](const QString& t) { return t.trimmed().isEmpty() || date(t); })
        ->computedBy(Command1)
        ->samples(QStringLiteral("01/01/1990"), QStringLiteral("15/06/1985"));
    platform::declareText(x3, InputKind::Text, [](const QString& t) {
        return t.trimmed().isEmpty() || parseTime(t.toStdString()).has_value();
    })->computedBy(Command1)->samples(QStringLiteral("10:30"), QStringLiteral("22:00"));
    platform::declareText(va, InputKind::Date, date)
        ->computedBy(Command1)
        ->samples(QStringLiteral("01/01/2024"), QStringLiteral("15/02/2024"));
    // The rule matches the scroll bar's own range, so any value it can hold is accepted.
    platform::declareInput(ha, platform::InputRule::whole(platform::Domain::closed(-50, 50)));

    connect(Command1, &QPushButton::clicked, this, &bio::draw);
    connect(Command5, &QPushButton::clicked, this, &bio::savePerson);
    connect(Command3, &QPushButton::clicked, this, &bio::deletePerson);
    connect(Command2, &QPushButton::clicked, this, &bio::unload);
    connect(ha, &QScrollBar::valueChanged, this, &bio::centreChanged);
    // activated is emitted only when the user chooses an item, so pick does not run when the code
    // sets an index itself.
    for (QComboBox* list : ex)
        connect(list, &QComboBox::activated, this, &bio::pick);

    // The chart starts with no columns: nothing is drawn until draw runs.
    ch1->setColumnCount(0);
    loadPersons();
}

long long bio::todaySerial() const
{
    const QDate d = m_today();
    return platform::dateSerial(d.year(), d.month(), d.day());
}

void bio::loadPersons()
{
    // The lists are emptied first so that loading again does not duplicate rows.
    for (QComboBox* list : ex)
        list->clear();
    const auto file = personsFile();
    const auto persons = readPersons(file);
    m_unreadable = false;
    if (!persons) {
        // Only a missing file is created: an unreadable one is left as it is, and the list
        // lives in memory only.
        std::error_code ec;
        // An error while checking counts as unreadable too, so nothing is created over a path that
        // could not be examined.
        m_unreadable = std::filesystem::exists(file, ec) || ec;
        if (m_unreadable)
            shell::report_unreadable(file);
        else if (!writePersons(file, {}))
            shell::report_unwritable(file);
    } else {
        for (const Person& p : *persons) {
            ex[0]->addItem(fromView(p.name));
            ex[1]->addItem(fromView(p.birthDate));
            ex[2]->addItem(fromView(p.birthTime));
        }
    }
    // No person is chosen after loading, so deletePerson removes nothing until one is picked.
    ex[0]->setCurrentIndex(-1);
    platform::writeInput(va, fromView(formatDate(todaySerial())));
}

bool bio::savePersons() const
{
    // With an unreadable file, the lists change in memory only and false is returned; the report
    // was already made when loading.
    if (m_unreadable)
        return false;
    std::vector<Person> persons;
    for (int i = 0; i < ex[0]->count(); ++i)
        persons.push_back({ex[0]->itemText(i).toStdString(), ex[1]->itemText(i).toStdString(),
                           ex[2]->itemText(i).toStdString()});
    if (writePersons(personsFile(), persons))
        return true;
    shell::report_unwritable(personsFile());
    return false;
}

void bio::draw()
{
    // The sound plays before the boxes are read, even when nothing is then drawn.
    shell::play_sound(QStringLiteral("BOING.WAV"));
    // A refused birth date, birth time or centre date draws nothing (no curves of an earlier
    // person); an empty birth date counts as day 0 and an empty birth time adds nothing.
    const auto dateOf = [](const QLineEdit* box) -> std::optional<double> {
        const auto text = platform::readTextInput(box);
        const auto serial = text ? parseDateSerial(text->toStdString()) : std::nullopt;
        // readTextInput gives nothing for a refused box, and the date's whole day number becomes a
        // double.
        return serial ? std::optional(static_cast<double>(*serial)) : std::nullopt;
    };
    const auto centre = dateOf(va);
    // An empty birth date gives day 0 directly, without going through the box's check.
    const auto birthDay = x2->text().trimmed().isEmpty() ? std::optional(0.0) : dateOf(x2);
    const auto birthTime = [this]() -> std::optional<double> {
        const auto text = platform::readTextInput(x3);
        if (!text)
            return std::nullopt;
        if (text->trimmed().isEmpty())
            return 0.0;
        return parseTime(text->toStdString());
    }();
    // Repainting is off while the columns are cleared and refilled, and turned back on at each
    // exit, so a refused input leaves an empty chart.
    ch1->setRepaint(false);
    ch1->setColumnCount(0);
    if (!centre || !birthDay || !birthTime) {
        ch1->setRepaint(true);
        return;
    }
    // The birth instant is its day number plus the birth time's fraction of a day, as rounded by
    // roundedDayFraction.
    const BioChart chart = biorhythmChart(*birthDay + roundedDayFraction(*birthTime), *centre);

    ch1->setColumnCount(4);
    ch1->setShowLegend(true);
    ch1->setRowCount(kBioPoints);
    // Chart rows and columns start at 1 while the chart's values and labels start at 0; the four
    // columns are physical, emotional, intellectual and their mean.
    for (int i = 1; i <= kBioPoints; ++i) {
        // Before the birth there are no cycles: no point is drawn there.
        const auto& v = chart.values[static_cast<std::size_t>(i - 1)];
        for (int k = 0; k < 4; ++k) {
            if (v)
                ch1->setCell(i, k + 1, (*v)[static_cast<std::size_t>(k)]);
            else
                ch1->clearCell(i, k + 1);
        }
        ch1->setRowLabel(i, fromView(chart.labels[static_cast<std::size_t>(i - 1)]));
    }
    const char* const names[] = {"Physique", "Émotion", "Intellect", "Moyenne"};
    // The column names are translated at each draw, so they follow the language currently shown.
    for (int k = 0; k < 4; ++k)
        ch1->setColumnLabel(k + 1, shell::traduit(this, QString::fromUtf8(names[k])));
    ch1->setRepaint(true);
}

void bio::centreChanged(int days)
{
    // A centre moved past the dates the box takes (after 31/12/9999) is not written and
    // draws nothing new: the box and the curves stay those of the date before.
    if (platform::writeInput(va, fromView(formatDate(todaySerial() + days))))
        draw();
}

void bio::pick(int index)
{
    // A negative index or one past the end leaves the boxes and the chart as they are.
    if (index < 0 || index >= ex[0]->count())
        return;
    // A person whose stored date or time the boxes refuse (a file edited by hand) is not
    // written in, nor drawn.
    if (!platform::writeInputs(
            {{x1, ex[0]->itemText(index)}, {x2, ex[1]->itemText(index)}, {x3, ex[2]->itemText(index)}}))
        return;
    // All three lists are set to the same index, so deletePerson removes the row of the person
    // shown.
    for (QComboBox* list : ex)
        list->setCurrentIndex(index);
    draw();
}

void bio::savePerson()
{
    // A person needs a name; blanks alone save nothing.
    if (x1->text().trimmed().isEmpty())
        return;
    // A birth date or time the boxes refuse is not saved: that person could not be picked.
    if (!platform::readTextInput(x2) || !platform::readTextInput(x3))
        return;
    // The same name may be saved more than once, each save adding a new row to all three lists.
    ex[0]->addItem(x1->text());
    ex[1]->addItem(x2->text());
    ex[2]->addItem(x3->text());
    // The whole file is rewritten from every row of the lists.
    savePersons();
}

void bio::deletePerson()
{
    const int index = ex[0]->currentIndex();
    // With no person chosen, nothing is removed, yet the file is still rewritten at the end.
    if (index >= 0 && index < ex[0]->count())
        for (QComboBox* list : ex)
            list->removeItem(index);
    // No person stays chosen after a deletion.
    for (QComboBox* list : ex)
        list->setCurrentIndex(-1);
    savePersons();
}

bool bio::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the birth date or time tidies it; a text that does not read stays as typed.
    if (event->type() == QEvent::FocusOut) {
        if (watched == x2) {
            // A date that reads is written back in formatDate's form; the time below is handled
            // the same way with formatTime.
            if (const auto d = parseDateSerial(x2->text().toStdString()))
                platform::writeInput(x2, fromView(formatDate(*d)));
        } else if (watched == x3) {
            if (const auto t = parseTime(x3->text().toStdString()))
                platform::writeInput(x3, fromView(formatTime(*t)));
        }
    }
    // The event is passed on to the base filter and never consumed here, so the boxes still
    // receive the focus change.
    return shell::ToolWindow::eventFilter(watched, event);
}

}  // namespace calculator
