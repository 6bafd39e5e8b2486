/*
 * Builds the automaton viewer shared by two views: a tool strip of buttons, speed slider and side
 * scroll bar, a BoardView that paints the Automaton, and a hidden rules panel. The constructor
 * wires every control. The step button and the timer both go through next_generation, which stops
 * a run once nothing lives. clear_board works out the side, the window width and the view's
 * geometry together. reset_automaton adds the default rule and caption, and user resizes call it.
 * Files load through lec_file, which stores the path the Last button reads back.
 */
#include "automata/ui/automaton_window.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "automata/mcell.h"
#include "automata/ui/button_pictures.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"
#include "shell/ui/file_picker.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"

namespace automata {

namespace {

// Text of the rules panel that Command6 opens.
const char* const kRulesText =
    "Si une cellule est entourée de 2 ou 3 autres cellules, elle vit. Si elle est entourée par 0 ou 1 autre "
    "cellule, elle meurt de solitude. Si elle est entourée par 4 cellules ou plus, elle meurt étouffée. Si une "
    "case est vide mais entourée d'exactement 3 autres cellules, il apparaît une nouvelle cellule";

// The board's place: the squares start right of the tool strip, the picture a little further.
const int kGridLeft = platform::twipsToPixels(875);
// Left edge of the Dots picture, before the strip's growth is added.
const int kPictureLeft = platform::twipsToPixels(1075);
// Top of the Dots picture; the Squares grid starts at 0 instead.
const int kPictureTop = platform::twipsToPixels(100);
constexpr int kMargin = 4;
// The tool strip down to its last button, and the first height of the window.
const int kMinHeight = platform::twipsToPixels(8400);
// Matches the strip frame's height in twips, so the window opens as tall as the strip.
const int kFirstHeight = platform::twipsToPixels(11175);


}  // namespace

// The engine is sized for kBoardMax cells, the largest side the scroll bar can reach.
AutomatonWindow::AutomatonWindow(const ViewTraits& traits, QWidget* parent)
    : shell::ToolWindow(QString::fromUtf8(traits.name), QStringLiteral("Évolution !"), shell::FormFlag::KeepBorder,
                        parent),
      m_traits(traits), m_automaton(kBoardMax)
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setAutoFillBackground(true);
    platform::setGeometryTwips(Frame1, 0, 0, 870, 11175);

    // The lift raises Command1 to Command5. Command8 to Command10 keep fixed tops.
    const int lift = traits.buttonLift;
    // The strip's lower buttons fill its width, inside its border: "Graph" and the longer
    // translations need all of it.
    constexpr int kStripButtonLeft = 45;
    constexpr int kStripButtonW = 780;
    Command1 = picture_button(Frame1, "Command1", ButtonPicture::Step);
    platform::explainPicture(Command1, QStringLiteral("Une génération"));
    platform::setGeometryTwips(Command1, 120, 120 - lift, 555, 300);
    Command2 = picture_button(Frame1, "Command2", ButtonPicture::Run);
    platform::explainPicture(Command2, QStringLiteral("Lancer"));
    platform::setGeometryTwips(Command2, 120, 480 - lift, 555, 300);
    Command3 = picture_button(Frame1, "Command3", ButtonPicture::Pause);
    platform::explainPicture(Command3, QStringLiteral("Arrêter"));
    platform::setGeometryTwips(Command3, 120, 840 - lift, 555, 300);
    // Enabled only while a run is going; startRun and stopRun swap the states of the run buttons.
    Command3->setEnabled(false);

    Slider1 = new QSlider(Qt::Vertical, Frame1);
    Slider1->setObjectName("Slider1");
    // The value is multiplied by msPerStep in applySlider: value 5 with 10 ms a step gives a 50 ms
    // interval.
    Slider1->setRange(1, 100);
    Slider1->setValue(1);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    Slider1->setTickInterval(10);
    Slider1->setTickPosition(QSlider::TicksRight);
    Slider1->setInvertedAppearance(true);  // 1 at the top, like the original slider
    Slider1->setToolTip(QStringLiteral("Intervalle en ms entre chaque tour"));
    platform::setGeometryTwips(Slider1, 120, 1200, 375, 1215);

    Label2[0] = new QLabel(QStringLiteral("X,Y"), Frame1);
    Label2[0]->setObjectName("Label2");
    Label2[0]->setProperty("index", 0);
    platform::setGeometryTwips(Label2[0], 180, 2460, 375, 255);

    ha[0] = new QScrollBar(Qt::Vertical, Frame1);
    ha[0]->setObjectName("ha");
    ha[0]->setProperty("index", 0);
    // These values fire nothing: the valueChanged handler is connected further down.
    ha[0]->setRange(10, 50);
    ha[0]->setValue(50);
    ha[0]->setSingleStep(1);
    // Each step, page click or drag changes the side by whole cells, and each change resets the
    // board.
    ha[0]->setPageStep(1);
    platform::setGeometryTwips(ha[0], 180, 2760, 255, 1455);

    va[0] = new QLineEdit(QStringLiteral("50"), Frame1);
    va[0]->setObjectName("va");
    va[0]->setProperty("index", 0);
    platform::setGeometryTwips(va[0], 60, 4260, 555, 285);
    // The board size is chosen with the scroll bar; the box beside it only shows the size, so
    // it takes no typing, nor a stored size the board does not have.
    va[0]->setReadOnly(true);
    va[0]->setProperty("norestore", true);
    platform::declareAnswerBoxes({va[0]});

    // lx and ly show the cell under the pointer, counted from 1, in the Squares view only.
    lx = new QLabel(Frame1);
    lx->setObjectName("lx");
    platform::setGeometryTwips(lx, 120, 4620, 435, 255);
    ly = new QLabel(Frame1);
    ly->setObjectName("ly");
    platform::setGeometryTwips(ly, 120, 4860, 435, 255);

    Command6 = picture_button(Frame1, "Command6", ButtonPicture::Help);
    platform::explainPicture(Command6, QStringLiteral("Aide"));
    platform::setGeometryTwips(Command6, kStripButtonLeft, 5280 - lift, kStripButtonW, 300);
    Command4 = picture_button(Frame1, "Command4", ButtonPicture::Reset);
    platform::explainPicture(Command4, QStringLiteral("Réinitialiser"));
    platform::setGeometryTwips(Command4, kStripButtonLeft, 5700 - lift, kStripButtonW, 300);
    Command5 = platform::namedButton("Command5", QStringLiteral("OFF"), Frame1);
    platform::setGeometryTwips(Command5, kStripButtonLeft, 6120 - lift, kStripButtonW, 300);
    Command8 = platform::namedButton("Command8", QStringLiteral("File"), Frame1);
    // Unlike the buttons above, these tops do not subtract the lift.
    platform::setGeometryTwips(Command8, kStripButtonLeft, 6960, kStripButtonW, 300);
    Command9 = platform::namedButton("Command9", QStringLiteral("Last"), Frame1);
    platform::setGeometryTwips(Command9, kStripButtonLeft, 7410, kStripButtonW, 300);
    Command10 = platform::namedButton("Command10", QString::fromUtf8(traits.viewName), Frame1);
    platform::setGeometryTwips(Command10, kStripButtonLeft, 7860, kStripButtonW, 300);
    // A translation that needs more than the strip's width widens the strip and its buttons; the
    // board moves along.
    m_stripGrowth = shell::widen_button_column({Command5, Command8, Command9, Command10}, {Command6, Command4});
    Frame1->resize(Frame1->width() + m_stripGrowth, Frame1->height());

    board = new BoardView(m_automaton, traits.style, traits.dead, this);
    // The object name follows the style, so the two views' boards are named apart.
    board->setObjectName(traits.style == BoardView::Style::Dots ? "p1" : "t");

    // The rules panel, over the board.
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Raised);
    Picture1->setAutoFillBackground(true);
    Label1 = new QLabel(QString::fromUtf8(kRulesText), Picture1);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setMargin(4);
    // A fixed width makes the wrapped text a column of known width. adjustSize, called when the
    // panel is shown, fits the panel around it.
    Label1->setFixedWidth(platform::twipsToPixels(6015));
    Label1->setStyleSheet(QStringLiteral("background-color: #C0FFC0; color: black;"));
    Command7 = platform::namedButton("Command7", QStringLiteral("Ok"), Picture1);
    Command7->setFixedSize(platform::twipsToPixels(675), platform::twipsToPixels(375));
    auto* panel = new QVBoxLayout(Picture1);
    panel->setContentsMargins(platform::twipsToPixels(120), platform::twipsToPixels(60), platform::twipsToPixels(120),
                              platform::twipsToPixels(60));
    panel->addWidget(Label1);
    panel->addWidget(Command7, 0, Qt::AlignHCenter);
    // A fixed place in twips, over the board area.
    Picture1->move(platform::twipsToPixels(1920), platform::twipsToPixels(4080));
    Picture1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // Only a first value: clear_board ends with applySlider, which sets the interval from the
    // slider.
    Timer1->setInterval(200);

    connect(Command1, &QPushButton::clicked, this, &AutomatonWindow::next_generation);
    connect(Command2, &QPushButton::clicked, this, &AutomatonWindow::startRun);
    connect(Command3, &QPushButton::clicked, this, &AutomatonWindow::stopRun);
    connect(Command4, &QPushButton::clicked, this, &AutomatonWindow::reset_automaton);
    connect(Command5, &QPushButton::clicked, this, &AutomatonWindow::unload);
    connect(Command6, &QPushButton::clicked, this, [this] {
        // Sized just before showing so the layout fits the wrapped label. raise keeps the panel
        // above the board.
        Picture1->adjustSize();
        Picture1->show();
        Picture1->raise();
    });
    connect(Command7, &QPushButton::clicked, Picture1, &QWidget::hide);
    connect(Command8, &QPushButton::clicked, this, &AutomatonWindow::openFile);
    connect(Command9, &QPushButton::clicked, this, &AutomatonWindow::loadLast);
    connect(Command10, &QPushButton::clicked, this, &AutomatonWindow::swapView);
    connect(Slider1, &QSlider::valueChanged, this, &AutomatonWindow::applySlider);
    // Changing the side echoes it into the read-only box, then clears the board and restores the
    // default rule.
    connect(ha[0], &QScrollBar::valueChanged, this, [this](int n) {
        va[0]->setText(QString::number(n));
        reset_automaton();
    });
    connect(Timer1, &QTimer::timeout, this, &AutomatonWindow::tick);
    // The view sends moves and presses alike; paintAt decides from the buttons held.
    connect(board, &BoardView::pointer, this, &AutomatonWindow::paintAt);

    // Loading: the largest board, empty, under 23/3/0.
    setProperty("tag", QStringLiteral("non"));  // the caption names the rule
    setMinimumHeight(kMinHeight);
    resize(width(), kFirstHeight);
    // The maximum is raised first so the next value is accepted. The value moves from 50, so the
    // connected handler already resets once before the explicit reset below.
    ha[0]->setMaximum(kBoardMax);
    ha[0]->setValue(kBoardMax);
    // The scroll bar is declared as taking whole numbers from 10 to kBoardMax.
    platform::declareInput(ha[0], platform::InputRule::whole(platform::Domain::wholeRange(10, kBoardMax)));
    va[0]->setText(QString::number(kBoardMax));
    reset_automaton();
}

void AutomatonWindow::showCaption() { setWindowTitle(QString::fromStdString(m_automaton.rule().caption())); }

void AutomatonWindow::next_generation()
{
    // A board with no live cell stops the run, so the timer does not keep stepping an empty board.
    // When no run is going, stopRun only sets the button states again.
    const int live = m_automaton.next_generation();
    board->update();
    if (live == 0)
        stopRun();
}

void AutomatonWindow::clear_board()
{
    // The side comes from the scroll bar, never from the text box.
    const int n = ha[0]->value();
    m_automaton.clear_board(n);

    // The window's width follows its height: n cells of the height's n-th part, beside the strip.
    const int h = height();
    // The cell side is the height divided by the side. A height of 700 px gives 7 px cells for 100
    // cells and 11 px for 60. A height under n still gives 1 px.
    const int cell = std::max(1, h / n);
    const int gridLeft = kGridLeft + m_stripGrowth, pictureLeft = kPictureLeft + m_stripGrowth;
    // With 7 px cells and n = 100: gridLeft + 700 + 4.
    const int w = gridLeft + n * cell + kMargin;
    if (!isMinimized()) {
        // While m_sizing is set, resizeEvent ignores this resize and does not reset again. m_sized
        // lets later events of the same size pass too.
        m_sizing = true;
        resize(w, h);
        m_sizing = false;
        m_sized = QSize(w, h);
    }
    board->setCellSize(cell);
    if (board->style() == BoardView::Style::Squares) {
        // One pixel more than n cells, so the closing grid line at n * cell falls inside the
        // widget.
        board->setGeometry(gridLeft, 0, n * cell + 1, n * cell + 1);
    } else {
        // Dots: the largest square right of pictureLeft and below kPictureTop, keeping the margin,
        // never under 10 px.
        const int side = std::max(10, std::min(w - pictureLeft - kMargin, h - kPictureTop - kMargin));
        board->setGeometry(pictureLeft, kPictureTop, side, side);
    }
    board->update();
    // Puts the slider's interval on the timer again.
    applySlider();
}

void AutomatonWindow::reset_automaton()
{
    clear_board();
    // The rule goes back to Rule's default after the board is cleared, and the caption shows it.
    m_automaton.set_rule(Rule());
    showCaption();
}

bool AutomatonWindow::lec_file(const QString& nmf, bool clearFirst)
{
    // encodeName gives the path in the local file-name encoding before it becomes a
    // std::filesystem path.
    const ReadPattern file = read_pattern_file(std::filesystem::path(QFile::encodeName(nmf).toStdString()));
    // Returns before clearing or storing the path, so a refused family leaves everything as it
    // was.
    if (!file.otherFamily.empty()) {
        platform::messageBox(this, shell::traduit(QStringLiteral(
                                       "Famille d'automates non lue (seules Life et Generations le sont) :")) +
                                       QLatin1Char(' ') + QString::fromStdString(file.otherFamily) +
                                       QLatin1Char('\n') + QDir::toNativeSeparators(nmf));
        return false;
    }
    if (clearFirst)
        clear_board();
    // The path is stored even when loading then reports the file unreadable.
    shell::set_param(QStringLiteral("evol"), QStringLiteral("fic"), nmf);
    if (load_pattern_file(file, m_automaton) == PatternLoad::Unreadable)
        shell::report_missing(nmf);
    showCaption();
    board->update();
    return true;
}

void AutomatonWindow::startRun()
{
    // Step and reset stay disabled while the timer runs, so neither acts on the board under a run.
    Command1->setEnabled(false);
    Command4->setEnabled(false);
    Command3->setEnabled(true);
    Timer1->start();
    Command2->setEnabled(false);
}

void AutomatonWindow::stopRun()
{
    Timer1->stop();
    Command1->setEnabled(true);
    Command4->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(false);
}

void AutomatonWindow::applySlider()
{
    // Slider value times the view's milliseconds per step.
    const int ms = Slider1->value() * m_traits.msPerStep;
    Timer1->setInterval(ms);
    Slider1->setToolTip(QString::number(ms) + QStringLiteral(" ms"));
}

void AutomatonWindow::tick()
{
    // A timeout that arrives while a generation is still running is dropped, not nested.
    if (m_busy)
        return;
    m_busy = true;
    next_generation();
    m_busy = false;
}

void AutomatonWindow::openFile()
{
    // The run stops first, so the board does not change under the picker.
    stopRun();
    // The picker opens on the pattern library, whether or not it holds files yet.
    QDir().mkpath(shell::app_path() + QStringLiteral("jdlv"));
    QString path;
    // The picker runs inside markOwnDialog, and path is filled from inside the lambda.
    platform::markOwnDialog(this, [&] { path = shell::pick_file(this); });
    // A picker closed without a click loads nothing.
    if (path.isEmpty())
        return;
    lec_file(path, true);
}

void AutomatonWindow::loadLast()
{
    const QString path = shell::get_param(QStringLiteral("evol"), QStringLiteral("fic"));
    // The selection is set to the stored path even when it is empty.
    shell::set_selected_file(path);
    // With no stored path, only the board is cleared; the rule and caption stay.
    if (path.isEmpty())
        clear_board();
    else
        lec_file(path, true);
}

void AutomatonWindow::swapView()
{
    const QString other = QString::fromUtf8(m_traits.otherView);
    // This window closes before the other view opens.
    close();
    shell::show_window(other);
}

void AutomatonWindow::paintAt(QPoint pos, Qt::MouseButtons buttons)
{
    const bool squares = board->style() == BoardView::Style::Squares;
    // The labels are cleared on every pointer event and refilled only over a valid cell. Off the
    // board they stay blank.
    if (squares) {
        lx->clear();
        ly->clear();
    }
    // No painting while the timer runs.
    if (Timer1->isActive())
        return;
    const auto cell = board->cellAt(pos);
    // Only cells of the board can be painted.
    if (!cell || cell->x() >= m_automaton.size() || cell->y() >= m_automaton.size())
        return;
    if (squares) {
        lx->setText(QString::number(cell->x() + 1));
        ly->setText(QString::number(cell->y() + 1));
    }
    // The buttons are compared exactly: a plain move, or both buttons held, changes no cell.
    if (buttons == Qt::LeftButton)
        m_automaton.set_alive(cell->x(), cell->y(), true);
    else if (buttons == Qt::RightButton)
        m_automaton.set_alive(cell->x(), cell->y(), false);
    else
        return;
    board->update();
}

void AutomatonWindow::onActivated()
{
    // Written on every activation, so "init"/"evol" names the view used last.
    shell::set_param(QStringLiteral("init"), QStringLiteral("evol"), QString::fromUtf8(m_traits.evolValue));
}

// Stops the timer when the window unloads.
void AutomatonWindow::onUnload() { stopRun(); }

void AutomatonWindow::resizeEvent(QResizeEvent* event)
{
    shell::ToolWindow::resizeEvent(event);
    // Minimising and restoring keep the board; a real change of size starts it again.
    if (m_sizing || isMinimized() || event->size() == m_sized)
        return;
    reset_automaton();
}

void AutomatonWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A black background behind the strip and the board.
    p.fillRect(rect(), Qt::black);
}

}  // namespace automata
