# Run by CPack once it has installed the package's files in its staging folder, before it packs
# them (CPACK_PRE_BUILD_SCRIPTS): checks that the build was configured as a package, and gives
# every file the same modes and date, so that two builds of one commit are the same bytes
# whatever the umask and the time they were built at.
if(NOT CPACK_ESCAPE_CONTACT OR NOT CPACK_ESCAPE_REPOSITORY_URL)
  message(FATAL_ERROR "The package needs its maintainer and the project's address: configure with "
                      "-DESCAPE_PACKAGE_CONTACT=\"Name <address>\" -DESCAPE_REPOSITORY_URL=URL "
                      "(scripts/build-package.sh takes both)")
endif()
if(NOT CPACK_ESCAPE_DEBIAN_LAYOUT)
  message(FATAL_ERROR "A Debian package installs in Debian's layout: configure with -DESCAPE_DEBIAN_LAYOUT=ON "
                      "(scripts/build-package.sh does)")
endif()

# The folders CPack makes itself take the umask's mode; the installed files have theirs already.
execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -type d -exec chmod 0755 {} +
                COMMAND_ERROR_IS_FATAL ANY)
# The date of the last commit or the release (scripts/build-package.sh sets it), else the
# changelog's latest entry.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  set(epoch ${CPACK_ESCAPE_RELEASE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch --no-dereference --date=@${epoch} {} +
                COMMAND_ERROR_IS_FATAL ANY)
