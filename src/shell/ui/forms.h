// Window preparation and saving: every window's single-line text boxes are kept in the
// settings table under (window name, control name), and its texts translated.
#pragma once

#include <vector>

#include <QSet>
#include <QString>

class QPushButton;
class QWidget;

namespace shell {

// Names of the windows prepared since they were last saved.
QSet<QString>& forms_open();

// Once per opening: registers the window, centres it and fixes its border (unless its
// flags say otherwise), restores its single-line text boxes (but those with the property
// "norestore"), colours its bordered boxes and combo boxes with "init"/"sclrt" and
// "init"/"sclrl", gives buttons a static edge, and translates caption, control captions,
// tooltips and combo entries (see translate_form) when the language is not French. Gives the
// window its tab order by position (unless it sets its own) and lets Tab leave its
// multi-line boxes.
void prepare_form(QWidget* window);

// Tab order by position: rows from top to bottom, each row from left to right.
void order_tabs_by_position(QWidget* window);

// Multi-line boxes pass Tab and Shift+Tab on to the next control; Ctrl+Tab types a tab.
void pass_tab_on(QWidget* window);

// Stores every single-line text box (but those with the property "nosave"), then forgets the
// window in forms_open().
void save_form(QWidget* window);

// The settings key of a control: its name, or "name(index)" for an element of a control
// array (dynamic property "index").
QString control_key(const QWidget* control);

// Gives a command button the static edge (the property "static_edge", which the
// application's style sheet draws as a thin sunken border).
void static_edge(QWidget* button);

// Translates the window's caption and its controls' texts (the step `prepare_form` runs
// when the language is not French). A control (or the window, for its caption) tagged "non",
// or with the property "notrad" when its tag holds a value, keeps its texts: it shows data. The
// tooltip of one tagged "non" is still translated.
// A control whose text has two meanings names the meaning in its property "trad_ctx" (see
// traduit).
void translate_form(QWidget* window);

// The smallest size a caption of `points` may take when its translation needs more room than it
// has and no more can be given: 85 % of its size, never under 7 points (nor above its size).
double smallest_caption_points(double points);

// The width push button `b` needs for its caption `french` in the language shown (the wider of
// the French text and its translation) to stand a blank inside its frame; at least `least`.
int caption_width(const QPushButton* b, const QString& french, int least = 0);
// Widens push button `b`, placed by hand and still showing its French caption, to the
// caption_width of that caption, keeping its right edge when `keepRight` (else its left edge);
// returns the pixels it grew.
int widen_to_caption(QPushButton* b, bool keepRight = false);

enum class RowGrowth { EachToItsCaption, AllAsTheWidest };
// Widens a row of push buttons placed by hand side by side (each still showing its French
// caption) to their caption_width, or each by the most any of them needs; each button moves
// along by what those before it grew, and the widgets `after` by what the whole row grew. The
// row grows to the right, given from left to right, or to the left when `keepRight`, given from
// right to left. Returns the pixels the row grew.
int widen_button_row(const std::vector<QPushButton*>& row, const std::vector<QWidget*>& after = {},
                     RowGrowth growth = RowGrowth::EachToItsCaption, bool keepRight = false);
// Gives a column of push buttons placed by hand (each still showing its French caption) and the
// widgets `alike` the width of the widest caption_width among the buttons, at least the first
// button's width; returns what that width grew.
int widen_button_column(const std::vector<QPushButton*>& column, const std::vector<QWidget*>& alike = {});

inline constexpr int kDefaultTextColour = 14942206;  // &HE3FFFE, pale yellow
inline constexpr int kDefaultListColour = 12640511;  // &HC0E0FF, pale orange

}  // namespace shell
