/*
 * Runs the département quiz window. newGame shows every marker red and tagged "1", then trouve_d
 * draws the next target and writes its marker number into the hidden box nn and its table row into
 * ni. judge compares each click on a marker with nn; a match turns blue, is tagged "0" and is
 * recorded in the shared DepartementQuiz. The click count lives as text in scg and the best as
 * text in lhsc; both are read back through shownNumber, and each change of scg refreshes the
 * statistics labels. F10 blinks the target at the cost of a click, and F12 reveals the error
 * counts.
 */
#include "geography/ui/fgeo.h"

#include <chrono>

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QTimer>

#include "geography/ui/map_pictures.h"
#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"

namespace geography {

namespace {

// The first change is made in hint and the other 59 by hintStep, so the count ends odd and the
// blinking stops on the unfound look.
constexpr int kHintChanges = 60;    // thirty blinks
// 59 timer steps of 50 ms make a hint last about 2.95 s.
constexpr int kHintStepMs = 50;
const QColor kPaleYellow(255, 255, 192);

// Built on the first call, once the application exists, and shared by every window opened later,
// so the relief picture is made once.
const QPixmap& quizPicture()
{
    static const QPixmap kMap = QPixmap::fromImage(toImage(quizMap()));
    return kMap;
}

QFont boldSmall()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(8);
    f.setBold(true);
    return f;
}

// Statistics labels carry the object name "nh" and their slot as the "index" property, matching
// their place in the nh array.
QLabel* statLabel(QWidget* parent, int index, int x, int y, int w, int h, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("nh"));
    l->setProperty("index", index);
    l->setGeometry(x, y, w, h);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The window writes these boxes and the user never edits them; ni and nn also use them as hidden
// stores for the current question.
QLineEdit* textBox(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, h);
    e->setReadOnly(true);
    return e;
}

// A number the window wrote into one of its boxes or labels, read back; 0 for an empty one.
template <class Shown>
double shownNumber(const Shown* box)
{
    // Any text readNumber rejects also reads as 0; trouve_d and refreshStatistics take a best of 0
    // to mean no finished game yet.
    return platform::readNumber(box->text().toStdString()).value_or(0);
}

}  // namespace

// Seeds the draw from the steady clock, so the order of questions differs from run to run; tests
// reseed through randomSource.
fgeo::fgeo(DepartementQuiz& game, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("fgeo"), QStringLiteral("Géographie"), shell::FormFlag::None, parent),
      m_game(game),
      m_rng(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count())),
      m_red31(markerLook(Qt::red, 31)),
      m_blue31(markerLook(Qt::blue, 31)),
      m_red23(markerLook(Qt::red, 23)),
      m_blue23(markerLook(Qt::blue, 23))
{
    setFixedSize(697, 567);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, kPaleYellow);
    setPalette(pal);
    setFont(boldSmall());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 554, 565);
    Image1->setPixmap(quizPicture());

    // One hidden marker per département, keyed by marker number and placed at the département's
    // pixel position. Its empty tag keeps judge and hint from acting on it before a game starts.
    for (const Departement& d : departementTable()) {
        auto* m = new QLabel(this);
        m->setObjectName(QStringLiteral("id"));
        m->setProperty("index", d.marker);
        m->setProperty("tag", QString());
        const int side = markerSize(d.marker);
        m->setGeometry(d.x, d.y, side, side);
        m->setAttribute(Qt::WA_TranslucentBackground);
        m->installEventFilter(this);
        m->hide();
        id[d.marker] = m;
    }
    ir = new QLabel(this);
    ir->setObjectName(QStringLiteral("ir"));
    ir->setPixmap(m_red31);
    ir->hide();
    ib = new QLabel(this);
    ib->setObjectName(QStringLiteral("ib"));
    ib->setPixmap(m_blue31);
    ib->hide();

    // Index 0 asks by département name and index 1 by préfecture; trouve_d and bestKey only test
    // whether index 0 is checked.
    const char* const modes[] = {"Départements", "Préfectures"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(modes[i]), this);
        b->setObjectName(QStringLiteral("chd"));
        b->setProperty("index", i);
        b->setGeometry(544, 68 + 24 * i, 129, 17);
        chd[static_cast<std::size_t>(i)] = b;
    }
    // Checked before the toggled connection is made, so building the window starts no game.
    chd[0]->setChecked(true);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(564, 132, 37, 20);
    Command1->setIcon(goPicture(QSize(33, 16)));
    Command1->setIconSize(QSize(33, 16));
    platform::explainPicture(Command1, QStringLiteral("Nouvelle partie"));

    nd = textBox(this, "nd", 504, 240, 189, 21);
    nd->setAlignment(Qt::AlignCenter);
    nd->hide();

    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(564, 268, 37, 20);
    Command2->setIcon(passPicture(QSize(30, 16)));
    Command2->setIconSize(QSize(30, 16));
    platform::explainPicture(Command2, QStringLiteral("Passer"));
    Command2->hide();

    // Slot 5 captions the Paris-region inset and slot 4 heads the error column; slots 1 and 0 show
    // the current and best marks, and slots 2 and 3 show their error counts.
    nh[5] = statLabel(this, 5, 0, 260, 101, 21, QStringLiteral("Rég. Parisienne"));
    nh[4] = statLabel(this, 4, 636, 320, 49, 17, QStringLiteral("Erreurs"));
    nh[1] = statLabel(this, 1, 516, 340, 49, 21);
    nh[2] = statLabel(this, 2, 636, 340, 49, 21);
    nh[0] = statLabel(this, 0, 516, 364, 49, 21);
    nh[3] = statLabel(this, 3, 636, 364, 49, 21);
    // The error column stays hidden until showErrors runs on show, on activation or on F12.
    for (int i : {2, 3, 4})
        nh[static_cast<std::size_t>(i)]->hide();
    for (int i : {0, 1, 2, 3})
        nh[static_cast<std::size_t>(i)]->setProperty("tag", QStringLiteral("non"));  // marks and counts

    // Holds the game's click count as text; its textChanged signal drives refreshStatistics.
    scg = textBox(this, "scg", 572, 340, 61, 21);
    scg->setAlignment(Qt::AlignRight);
    scg->setText(QStringLiteral("0"));

    // Holds the fewest clicks of a finished game in the current mode; 0 stands for none yet.
    lhsc = new QLabel(QStringLiteral("0"), this);
    lhsc->setObjectName(QStringLiteral("lhsc"));
    lhsc->setGeometry(572, 364, 61, 19);
    lhsc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lhsc->setFrameShape(QFrame::Box);
    lhsc->setAutoFillBackground(true);
    QPalette pink = lhsc->palette();
    pink.setColor(QPalette::Window, QColor(255, 192, 192));
    lhsc->setPalette(pink);
    lhsc->setEnabled(false);

    cmdExit = new QPushButton(QStringLiteral("OFF"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(652, 8, 37, 20);
    shell::widen_to_caption(cmdExit, true);  // "OFF" in the language's word

    // Placed beyond the 697-pixel width and hidden, these boxes keep the target's marker number
    // (nn) and table row (ni) between trouve_d and judge or hint.
    ni = textBox(this, "ni", 800, 0, 40, 21);
    nn = textBox(this, "nn", 800, 30, 40, 21);
    ni->hide();
    nn->hide();

    m_hintTimer = new QTimer(this);
    m_hintTimer->setInterval(kHintStepMs);
    connect(m_hintTimer, &QTimer::timeout, this, &fgeo::hintStep);

    connect(cmdExit, &QPushButton::clicked, this, &fgeo::unload);
    connect(Command1, &QPushButton::clicked, this, &fgeo::newGame);
    connect(Command2, &QPushButton::clicked, this, &fgeo::pass);
    // toggled fires on both buttons when the mode changes; only the newly checked one reloads that
    // mode's best and restarts, which drops a half-played game.
    for (QRadioButton* b : chd)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            load();
            newGame();
        });
    connect(scg, &QLineEdit::textChanged, this, &fgeo::refreshStatistics);
    // F10 and F12 reach the window whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // Shows the stored best of the starting mode but starts no game; the markers stay hidden until
    // Command1 is pressed or the mode changes.
    load();
}

bool fgeo::hintRunning() const
{
    return m_hintTimer->isActive();
}

// Each mode keeps its own best in the "init" section: "geo0" for names, "geo1" for préfectures.
QString fgeo::bestKey() const
{
    return chd[0]->isChecked() ? QStringLiteral("geo0") : QStringLiteral("geo1");
}

long long fgeo::clicks() const
{
    return static_cast<long long>(shownNumber(scg));
}

long long fgeo::best() const
{
    return static_cast<long long>(shownNumber(lhsc));
}

void fgeo::setClicks(long long c)
{
    scg->setText(QString::number(c));
}

void fgeo::load()
{
    // A missing entry reads as "0", meaning no best yet.
    const QString stored = shell::get_param(QStringLiteral("init"), bestKey(), QStringLiteral("0"));
    lhsc->setText(QString::number(static_cast<long long>(platform::val(stored))));
    refreshBestMark();
}

void fgeo::showEvent(QShowEvent* event)
{
    showErrors();
    shell::ToolWindow::showEvent(event);
}

void fgeo::onActivated()
{
    showErrors();
}

void fgeo::showErrors()
{
    for (int i : {2, 3, 4})
        nh[static_cast<std::size_t>(i)]->show();
}

void fgeo::onUnload()
{
    m_hintTimer->stop();
}

void fgeo::setLook(int marker, bool found)
{
    // Picks blue for a found marker and red otherwise, using the 23-pixel pixmaps when markerSize
    // gives 23 and the 31-pixel ones for any other size.
    const bool small = markerSize(marker) == 23;
    id[marker]->setPixmap(found ? (small ? m_blue23 : m_blue31) : (small ? m_red23 : m_red31));
}

void fgeo::newGame()
{
    // A running hint is stopped so that hintStep cannot recolour a marker of the new game.
    if (m_hintTimer->isActive()) {
        m_hintTimer->stop();
        m_hintMarker = 0;
    }
    // Every marker is shown unfound (red, tag "1"), the state that judge, hint and hintStep test
    // for.
    for (auto& [k, m] : id) {
        setLook(k, false);
        m->show();
        m->setProperty("tag", QStringLiteral("1"));
    }
    // setClicks fires scg's textChanged before clearFound runs; the refreshStatistics inside
    // trouve_d then shows the cleared game.
    setClicks(0);
    m_game.clearFound();
    nd->show();
    Command2->show();
    trouve_d();
}

void fgeo::trouve_d()
{
    refreshStatistics();
    // When nothing is left, the game replaces the best if there is none (0) or if it took fewer
    // clicks. For example, with a best of 120, finishing in 110 clicks shows, marks and stores 110
    // under the mode's key, while finishing in 120 changes nothing.
    if (m_game.remaining() == 0) {
        nd->hide();
        Command2->hide();
        const long long c = clicks();
        const long long b = best();
        if (b == 0 || c < b) {
            lhsc->setText(scg->text());
            refreshBestMark();
            shell::set_param(QStringLiteral("init"), bestKey(), QString::number(c));
        }
        return;
    }
    // The game turns a random draw into a 1-based target row, hence row - 1 when indexing the
    // table.
    const int row = m_game.targetFor(DepartementQuiz::draw(m_rng));
    const Departement& d = departementTable()[static_cast<std::size_t>(row - 1)];
    nn->setText(QString::number(d.marker));
    ni->setText(QString::number(row));
    nd->setText(QString::fromStdString(chd[0]->isChecked() ? d.name : d.prefecture));
}

void fgeo::judge(int marker)
{
    QLabel* m = id[marker];
    // Only unfound markers of a running game react; found ones (tag "0") and those from before any
    // game (empty tag) ignore clicks.
    if (m->property("tag").toString() != QLatin1String("1"))
        return;
    // Each accepted click costs one, right or wrong; a wrong click leaves the question in place.
    setClicks(clicks() + 1);
    if (marker != static_cast<int>(shownNumber(nn)))
        return;
    // ni is read back from text, so its row is range-checked before it reaches setFound.
    const int row = static_cast<int>(shownNumber(ni));
    if (row >= 1 && row <= kDepartementCount)
        m_game.setFound(row);
    setLook(marker, true);
    m->setProperty("tag", QStringLiteral("0"));
    trouve_d();
}

void fgeo::pass()
{
    // Passing costs one click and asks a new question without marking the current one.
    setClicks(clicks() + 1);
    trouve_d();
}

void fgeo::hint()
{
    // The hint applies only to a target that is still unfound, and it costs one click.
    const int t = static_cast<int>(shownNumber(nn));
    const auto it = id.find(t);
    if (it == id.end() || it->second->property("tag").toString() != QLatin1String("1"))
        return;
    // A hint already blinking is left to finish.
    if (m_hintTimer->isActive())
        return;
    setClicks(clicks() + 1);
    // The first change, to the found look, is made here; hintStep therefore starts from a count of
    // 1 and turns the marker red first.
    m_hintMarker = t;
    m_hintChanges = 0;
    setLook(t, true);
    ++m_hintChanges;
    m_hintTimer->start();
}

void fgeo::hintStep()
{
    const auto it = id.find(m_hintMarker);
    // Found meanwhile (or a new game): the marker keeps the look of its state.
    if (it == id.end() || it->second->property("tag").toString() != QLatin1String("1")) {
        m_hintTimer->stop();
        if (it != id.end())
            setLook(m_hintMarker, it->second->property("tag").toString() == QLatin1String("0"));
        return;
    }
    // An odd count turns the marker red and an even one blue; the step that brings the count to 60
    // leaves it red, its unfound look.
    setLook(m_hintMarker, m_hintChanges % 2 == 0);
    if (++m_hintChanges >= kHintChanges)
        m_hintTimer->stop();
}

void fgeo::refreshStatistics()
{
    const long long c = clicks();
    // Found is the full count minus what the game has left, and errors are clicks minus found, so
    // 30 found in 41 clicks shows 11 errors. The best's errors are the best minus the full count,
    // because a finished game found every département.
    const long long found = kDepartementCount - m_game.remaining();
    nh[1]->setText(QString::fromStdString(markText(found, c)));
    nh[2]->setText(QString::number(c - found));
    const long long b = best();
    // No best yet: nothing to show for its errors.
    nh[3]->setText(b == 0 ? QString() : QString::number(b - kDepartementCount));
}

void fgeo::refreshBestMark()
{
    nh[0]->setText(QString::fromStdString(bestMarkText(best())));
    refreshStatistics();
}

void fgeo::keyPressEvent(QKeyEvent* event)
{
    // Keys that functionKey does not take go on to the base class.
    if (!functionKey(event->key()))
        shell::ToolWindow::keyPressEvent(event);
}

bool fgeo::functionKey(int key)
{
    if (key == Qt::Key_F12)
        showErrors();
    else if (key == Qt::Key_F10)
        hint();
    else
        return false;
    return true;
}

// The filter is installed on every child, so F10 and F12 are consumed whichever control has the
// focus. A press on a marker label (object name "id" with an index) is judged and consumed, while
// other widgets that carry an index, such as nh and chd, pass through.
bool fgeo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && functionKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        const QVariant index = watched->property("index");
        if (watched->objectName() == QLatin1String("id") && index.isValid()) {
            judge(index.toInt());
            return true;
        }
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

}  // namespace geography
