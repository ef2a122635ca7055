# `cmake --build BUILD --target package` (or `make package`): a Debian package of the editor and
# quorbix-pdb.
#
# Everything goes under /usr, where the system's MIME database is rebuilt from all its type
# definitions together: there our "*.pdb" glob ties with those of the other Palm database types and
# the bytes of each file decide. A folder searched before /usr/share (such as /usr/local/share) would
# answer the glob alone and claim every ".pdb" file.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorbix-editor)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for puzzle databases of the Quorbix word-puzzle game")
# Lines as the package shows them; CPack indents them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quorbix is a word-puzzle game for Palm handhelds that reads its puzzles\n"
       "from Palm database files. The editor creates and changes these files:\n"
       "the puzzles' phrases on the game's letter board, their categories and\n"
       "the database title.\n"
       "\n"
       "The package also holds quorbix-pdb, a command-line tool that lists,\n"
       "checks, exports and builds puzzle databases, and prints a pack's proof\n"
       "sheet as PDF or a puzzle's board as PNG or SVG.")
set(QUORBIX_PACKAGE_MAINTAINER "Quorbix Puzzle Editor developers <maintainers@quorbix.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORBIX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt, C++ and C runtime packages, found from the programs' own libraries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Metric-compatible stand-ins for the fonts the board is drawn in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
include(CPack)
