# Installing the game like a desktop program, and its Debian package.
#
#   cmake --install build --prefix DIR     DIR/bin/escape, DIR/share/escape/ (its assets), the
#                                          manual page, the menu entry, the AppStream metainfo,
#                                          the icons, the copyright and the changelog
#   scripts/build-package.sh DIR "Name <address>" URL
#                                          escape_VERSION_ARCH.deb, built with Debian's flags
#
# The packages install in the layout Debian's policy asks of a game (ESCAPE_DEBIAN_LAYOUT, which
# both package builds turn on): the binary in /usr/games, the font a link to fonts-dejavu-core's,
# no .comment or .note section. packaging/debian/ is the source package that dpkg-buildpackage
# builds (scripts/build-source-package.sh).

# Who the package is from and where the project lives: no default, since none would be true.
set(ESCAPE_PACKAGE_CONTACT "" CACHE STRING "The package's maintainer, \"Name <address>\"")
set(ESCAPE_REPOSITORY_URL "" CACHE STRING
    "The project's public repository: --help names it for bug reports, the metainfo links it")
# The AppStream component id, which the desktop file is named after and the window's class is.
set(ESCAPE_APP_ID "org.escape_developers.escape" CACHE STRING "The reverse-DNS id of the game")
set(ESCAPE_SCREENSHOTS_URL "" CACHE STRING
    "Where docs/screens/ is published for the metainfo (default: REPOSITORY/raw/HEAD/docs/screens)")
if(NOT ESCAPE_SCREENSHOTS_URL)
  set(ESCAPE_SCREENSHOTS_URL "${ESCAPE_REPOSITORY_URL}/raw/HEAD/docs/screens")
endif()
set(ESCAPE_BUG_TRACKER_URL "" CACHE STRING
    "Where bugs are reported: --help, the manual page and the metainfo name it (default: REPOSITORY/issues)")
if(NOT ESCAPE_BUG_TRACKER_URL AND ESCAPE_REPOSITORY_URL)
  set(ESCAPE_BUG_TRACKER_URL "${ESCAPE_REPOSITORY_URL}/issues")
endif()
target_compile_definitions(escape_command_line PRIVATE ESCAPE_BUG_TRACKER_URL="${ESCAPE_BUG_TRACKER_URL}")
target_compile_definitions(escape PRIVATE ESCAPE_APP_ID="${ESCAPE_APP_ID}")

# The files made from templates, and the ones compressed as Debian wants them (gzip -9n: no
# name, no date, so that two builds give the same bytes).
set(ESCAPE_DATA ${CMAKE_BINARY_DIR}/data)
include(cmake/changelog_releases.cmake)
configure_file(data/escape.desktop.in ${ESCAPE_DATA}/${ESCAPE_APP_ID}.desktop @ONLY)
configure_file(data/escape.metainfo.xml.in ${ESCAPE_DATA}/${ESCAPE_APP_ID}.metainfo.xml @ONLY)
if(ESCAPE_BUG_TRACKER_URL)
  set(ESCAPE_BUG_REPORT_LINE "At the project's bug tracker, ${ESCAPE_BUG_TRACKER_URL}.")
else()
  set(ESCAPE_BUG_REPORT_LINE "To the people who gave you this copy of escape.")
endif()
if(ESCAPE_REPOSITORY_URL)
  set(ESCAPE_SEE_ALSO_LINE "The README of the project's repository, ${ESCAPE_REPOSITORY_URL}, tells how the game is played, built and tested.")
else()
  set(ESCAPE_SEE_ALSO_LINE "The README of the game's source tells how it is played, built and tested.")
endif()
configure_file(data/escape.6.in ${ESCAPE_DATA}/escape.6 @ONLY)
configure_file(packaging/changelog ${ESCAPE_DATA}/changelog @ONLY)
find_program(ESCAPE_GZIP gzip REQUIRED)
foreach(source ${ESCAPE_DATA}/escape.6 ${ESCAPE_DATA}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${ESCAPE_DATA}/${name}.gz
                     COMMAND ${ESCAPE_GZIP} -9n -c ${source} > ${ESCAPE_DATA}/${name}.gz
                     DEPENDS ${source})
  list(APPEND ESCAPE_COMPRESSED ${ESCAPE_DATA}/${name}.gz)
endforeach()
add_custom_target(compressed_data ALL DEPENDS ${ESCAPE_COMPRESSED})

# Every file and folder installed gets its mode here, 0644 and 0755, not from the umask: a
# package built under umask 077 must still be readable by its players.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS escape RUNTIME DESTINATION ${ESCAPE_INSTALL_BINDIR})
# The window's library, which the binary finds from its own folder; a library, not a program.
install(TARGETS escape_window_library LIBRARY DESTINATION ${ESCAPE_INSTALL_WINDOW_LIBRARY_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(ESCAPE_DEBIAN_LAYOUT)
  # The font is fonts-dejavu-core's (the package depends on it), reached by a relative link.
  file(RELATIVE_PATH font_link ${CMAKE_INSTALL_FULL_DATADIR}/escape ${ESCAPE_SYSTEM_FONT_DIR}/DejaVuSans.ttf)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/debian-layout)
  file(CREATE_LINK ${font_link} ${CMAKE_BINARY_DIR}/debian-layout/DejaVuSans.ttf SYMBOLIC)
  install(FILES ${ESCAPE_ARTWORK} ${CMAKE_BINARY_DIR}/debian-layout/DejaVuSans.ttf
          DESTINATION ${CMAKE_INSTALL_DATADIR}/escape)
  # The compiler's notes are of no use to a player (Debian's own packages drop them too).
  foreach(installed ${ESCAPE_INSTALL_BINDIR}/escape
                    ${ESCAPE_INSTALL_WINDOW_LIBRARY_DIR}/$<TARGET_FILE_NAME:escape_window_library>)
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\"
                                  COMMAND_ERROR_IS_FATAL ANY)")
  endforeach()
else()
  install(FILES ${ESCAPE_ARTWORK} ${ESCAPE_FONT} DESTINATION ${CMAKE_INSTALL_DATADIR}/escape)
endif()
install(FILES ${ESCAPE_DATA}/escape.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ESCAPE_DATA}/${ESCAPE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ESCAPE_DATA}/${ESCAPE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ESCAPE_ICONS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES packaging/copyright ${ESCAPE_DATA}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME escape)
set(CPACK_PACKAGE_VENDOR "the Escape developers")
set(CPACK_PACKAGE_CONTACT "${ESCAPE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-driven escape game in an old house")
# The extended description, as lines of at most 80 columns; an empty line parts paragraphs.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Escape is a single-player escape game played by touch, mouse or keyboard.\n"
       "A title screen and an intro lead into a map of 251 locations, each a view of\n"
       "an old house with signs on its ways out, and 253 little props that move when\n"
       "pressed. Somewhere in the house is the clue to a code door; behind it waits a\n"
       "timed encounter, and then the way out.\n"
       "\n"
       "The game opens in a window, plays in a terminal as plain lines that a screen\n"
       "reader can follow, or runs headless from a script of commands that writes a\n"
       "trace of what the game does.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ESCAPE_REPOSITORY_URL}")
# The libraries it links become its dependencies; the font comes from Debian's package. SDL
# loads EGL only when it runs, for its Wayland driver, where without it no window opens: EGL is
# named here, as dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libegl1")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/cpack_staging.cmake)
# What the staging script needs to know, handed over through CPack's configuration.
set(CPACK_ESCAPE_CONTACT "${ESCAPE_PACKAGE_CONTACT}")
set(CPACK_ESCAPE_REPOSITORY_URL "${ESCAPE_REPOSITORY_URL}")
set(CPACK_ESCAPE_DEBIAN_LAYOUT ${ESCAPE_DEBIAN_LAYOUT})
set(CPACK_ESCAPE_RELEASE_EPOCH ${ESCAPE_RELEASE_EPOCH})
# The package's architecture is the binary's, which dpkg names from the compiler's multiarch
# triplet; a cross build's dpkg-shlibdeps reads the target's libraries through DEB_HOST_ARCH.
execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                OUTPUT_VARIABLE ESCAPE_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(ESCAPE_DEB_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ESCAPE_DEB_ARCH})
  file(WRITE ${CMAKE_BINARY_DIR}/cpack-host-arch.cmake "set(ENV{DEB_HOST_ARCH} ${ESCAPE_DEB_ARCH})\n")
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-host-arch.cmake)
endif()
include(CPack)
