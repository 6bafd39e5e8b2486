// Small flag pictures of the program's languages, drawn in code.
#pragma once

#include <QPixmap>
#include <QSize>

namespace shell {

inline constexpr int kLanguageCount = 11;  // 0 French .. 10 Norwegian

// The flag of language 0..10 (French, English, German, Spanish, Italian, Portuguese, Dutch,
// Polish, Swedish, Danish, Norwegian). `second` gives the other picture that languages 0
// (Quebec) and 1 (United States) have. Another number gives a plain grey picture.
QPixmap flag_picture(int language, QSize size = QSize(48, 32), bool second = false);

}  // namespace shell
