// The flag pictures held in the program, and their writing into the "flags" folder at start-up.
#pragma once

#include <cstddef>
#include <string>

#include <QString>

namespace geography {

// Registers the pictures and the world map compiled into the program (once; later calls do
// nothing).
void init_pictures();

// The bytes of picture `index` of flagFileNames(); empty when the program lacks it.
std::string flag_picture(std::size_t index);

// The folder of the flag pictures: the program folder's "flags/".
QString flags_path();

// Writes the missing pictures into flags_path(); a failed write is told once.
void build_flag_files();

}  // namespace geography
