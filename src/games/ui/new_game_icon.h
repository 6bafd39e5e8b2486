// The picture of the board games' new-game buttons, drawn by the program: a round arrow.
#pragma once

#include <QIcon>

namespace games {

QIcon new_game_icon();

}  // namespace games
