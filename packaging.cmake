# Installing the game like a desktop program, and its Debian package.
#
#   cmake --install build --prefix DIR     DIR/bin/escape, DIR/share/escape/ (its assets),
#                                          the menu entry and the icons
#   (cd build && cpack -G DEB)             escape_VERSION_ARCH.deb

install(TARGETS escape RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ESCAPE_ARTWORK} ${ESCAPE_FONT} DESTINATION ${CMAKE_INSTALL_DATADIR}/escape)
install(FILES ${CMAKE_SOURCE_DIR}/data/escape.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${ESCAPE_ICONS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_PACKAGE_NAME escape)
set(CPACK_PACKAGE_VENDOR "The Escape developers")
set(CPACK_PACKAGE_CONTACT "The Escape developers <escape@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries it links (the SDL2 ones among them) become the package's dependencies; the font
# is bundled, so no font package is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
