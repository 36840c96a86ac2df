# SPDX-License-Identifier: MIT
# Where an install puts the game, under any prefix, and the Debian package made
# from it with CPack (`make deb`). The program letters its cards with Debian's
# DejaVu fonts, so the package depends on fonts-dejavu-core instead of carrying
# them; the program finds them in the system's font folder.
include(GNUInstallDirs)

# Games go in games/ beside bin/, as the FHS and Debian have it (/usr/games).
set(TT_INSTALL_GAMESDIR games CACHE STRING "Where the program goes, under the prefix")
set(TT_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tricktable)
install(TARGETS tricktable RUNTIME DESTINATION ${TT_INSTALL_GAMESDIR})
install(FILES data/tricktable.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${TT_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Who answers for the package: its control file and its changelog's entries
# name them. A packager who builds their own package sets their own.
set(TT_MAINTAINER "The Trick Table developers <developers@tricktable.invalid>" CACHE STRING
    "The package's maintainer, as Name <address>")

# Debian wants the manual page and the changelog compressed, reproducibly.
set(TT_PACKAGE_DOCS ${CMAKE_BINARY_DIR}/package-docs)
configure_file(data/changelog.in ${TT_PACKAGE_DOCS}/changelog @ONLY)
add_custom_command(OUTPUT ${TT_PACKAGE_DOCS}/tricktable.6.gz ${TT_PACKAGE_DOCS}/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${TT_PACKAGE_DOCS}
                   COMMAND sh -c "gzip -9n < '${CMAKE_SOURCE_DIR}/data/tricktable.6' > '${TT_PACKAGE_DOCS}/tricktable.6.gz'"
                   COMMAND sh -c "gzip -9n < '${TT_PACKAGE_DOCS}/changelog' > '${TT_PACKAGE_DOCS}/changelog.gz'"
                   DEPENDS data/tricktable.6 ${TT_PACKAGE_DOCS}/changelog VERBATIM)
add_custom_target(tt_package_docs ALL DEPENDS ${TT_PACKAGE_DOCS}/tricktable.6.gz ${TT_PACKAGE_DOCS}/changelog.gz)
install(FILES ${TT_PACKAGE_DOCS}/tricktable.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES data/copyright ${TT_PACKAGE_DOCS}/changelog.gz DESTINATION ${TT_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tricktable)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Trick Table developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trick-taking card game with bids against three computer players")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# The desktop checks a wss:// server against the system's trusted certificates.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ca-certificates)
# The summary above is the first line; this is the rest.
set(CPACK_PACKAGE_DESCRIPTION "Trick Table is a four-seat trick-taking card game with bids. Each round\ndeals the deck, every seat bids how many tricks it expects to take, and\nspades are trumps. Five rounds make a match, and the game keeps your\nlifetime record of matches and rounds won and lost.")
include(CPack)
