# Writes the users' part of the read-me (everything before its "## For developers" heading).
#   cmake -DIN=README.md -DOUT=build/README.md -P users_readme.cmake
file(READ "${IN}" text)
string(FIND "${text}" "\n## For developers" cut)
if(cut EQUAL -1)
    message(FATAL_ERROR "${IN}: no \"## For developers\" heading")
endif()
string(SUBSTRING "${text}" 0 ${cut} users)
file(WRITE "${OUT}.tmp" "${users}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
