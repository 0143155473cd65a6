# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where a Linux desktop expects the game: the program in bin/, its pictures and sounds in
# share/pipoca/, a menu entry, icons in the hicolor theme, AppStream metadata and a man page.
# `cmake --install` strips the program; CPack makes a .deb from the same rules.
include(GNUInstallDirs)

set(PIPOCA_ICON_OUT ${CMAKE_BINARY_DIR}/icons)
pipoca_generator(TARGET pipoca_icons TOOL ${CMAKE_CURRENT_LIST_DIR}/icon/make_icon.py
  OUTPUTS ${PIPOCA_ICON_OUT}/.stamp
  ARGS --out ${PIPOCA_ICON_OUT} --stamp ${PIPOCA_ICON_OUT}/.stamp
  COMMENT "Drawing the app icon")

configure_file(${CMAKE_SOURCE_DIR}/data/app.pipoca.Pipoca.metainfo.xml
  ${CMAKE_BINARY_DIR}/data/app.pipoca.Pipoca.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/pipoca.6 ${CMAKE_BINARY_DIR}/data/pipoca.6 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/pipoca.6.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/data/pipoca.6
  DEPENDS ${CMAKE_BINARY_DIR}/data/pipoca.6 VERBATIM)
string(TIMESTAMP PIPOCA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/data/changelog.in ${CMAKE_BINARY_DIR}/data/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/data/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/data/changelog VERBATIM)
add_custom_target(pipoca_install_data ALL
  DEPENDS ${CMAKE_BINARY_DIR}/data/pipoca.6.gz ${CMAKE_BINARY_DIR}/data/changelog.gz)
add_dependencies(pipoca_assets pipoca_icons)

install(TARGETS pipoca RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A plain install strips too: the debug information is 25 of the program's 26 MB.
install(CODE "
  if(NOT CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pipoca\")
  endif()")
# The contact sheets are for reviewing content, not for playing.
install(DIRECTORY ${PIPOCA_ASSET_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pipoca/assets
  PATTERN contact EXCLUDE PATTERN ".stamp" EXCLUDE PATTERN "*.tmp" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/data/pipoca.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/app.pipoca.Pipoca.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PIPOCA_ICON_OUT}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
  PATTERN ".stamp" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/data/pipoca.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/data/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pipoca)
install(FILES ${CMAKE_BINARY_DIR}/data/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pipoca RENAME changelog.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pipoca)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pipoca developers <developers@pipoca.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning game for children of two to six")
# CPack puts the summary on the first line itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pipoca teaches alphabets, numbers, colours, words, animals, fruits and more
in spoken picture quizzes, matching games, selection games, flashcards, a
good-manners story, connect-the-dots and letter tracing, every prompt spoken
and written in English and Portuguese.")
# A learning game whose program lives in bin/, as every other desktop program's does.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are read at run time, not linked, so dpkg-shlibdeps cannot find them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-comic-neue, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME "pipoca_${PROJECT_VERSION}_amd64")
include(CPack)

if(PIPOCA_TESTS)
  add_test(NAME install_layout COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-install.sh
    ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/install-check)
endif()
