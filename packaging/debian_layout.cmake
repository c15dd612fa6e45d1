# Run by CPack once it has installed the package's files in its staging folder, before it packs
# them (CPACK_PRE_BUILD_SCRIPTS): makes of a prefix install the layout Debian's policy asks of a
# game, and gives every file the same date, so that two builds of one commit are the same bytes.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

if(NOT CPACK_ESCAPE_CONTACT OR NOT CPACK_ESCAPE_REPOSITORY_URL)
  message(FATAL_ERROR "The package needs its maintainer and the project's address: configure with "
                      "-DESCAPE_PACKAGE_CONTACT=\"Name <address>\" -DESCAPE_REPOSITORY_URL=URL "
                      "(scripts/build-package.sh takes both)")
endif()

# Games go in /usr/games; the assets are found from there as from bin/ (../share/escape).
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/escape ${root}/games/escape)
file(REMOVE_RECURSE ${root}/bin)

# The compiler's notes are of no use to a player (Debian's own packages drop them too).
execute_process(COMMAND ${CPACK_ESCAPE_STRIP} --remove-section=.comment --remove-section=.note
                        ${root}/games/escape
                COMMAND_ERROR_IS_FATAL ANY)

# The font is fonts-dejavu-core's (the package depends on it), reached by a relative link.
file(REMOVE ${root}/share/escape/DejaVuSans.ttf)
file(CREATE_LINK ${CPACK_ESCAPE_FONT_LINK} ${root}/share/escape/DejaVuSans.ttf SYMBOLIC)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch --no-dereference
                          --date=@$ENV{SOURCE_DATE_EPOCH} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
