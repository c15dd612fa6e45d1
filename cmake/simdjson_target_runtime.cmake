# simdjson for a cross build with no simdjson of its own: Debian's shared library of the target's
# architecture (libsimdjson14:ARCH, which scripts/install-deps.sh --cross installs) with the
# header of the build machine's libsimdjson-dev. The development package has no Multi-Arch field,
# so only the runtime library can be installed for a second architecture; its one header is the
# same on every architecture, and is taken only when it is of the library's own version.
file(GLOB libraries /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/libsimdjson.so.[0-9]*)
list(FILTER libraries INCLUDE REGEX "/libsimdjson\\.so\\.[0-9]+$")
find_path(ESCAPE_SIMDJSON_INCLUDE simdjson.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT libraries OR NOT ESCAPE_SIMDJSON_INCLUDE)
  message(FATAL_ERROR "No simdjson for ${CMAKE_LIBRARY_ARCHITECTURE}: install libsimdjson-dev and the "
                      "target's runtime library (scripts/install-deps.sh --cross), or give one built for it "
                      "with -DCMAKE_PREFIX_PATH=PREFIX")
endif()
list(GET libraries 0 library)
string(REGEX REPLACE ".*/libsimdjson\\.so\\.([0-9]+)$" "libsimdjson\\1" runtime_package ${library})
execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                OUTPUT_VARIABLE target_arch OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-query -W -f=\${Version} ${runtime_package}:${target_arch}
                OUTPUT_VARIABLE runtime_version ERROR_QUIET)
execute_process(COMMAND dpkg-query -W -f=\${Version} libsimdjson-dev OUTPUT_VARIABLE header_version ERROR_QUIET)
if(NOT runtime_version OR NOT runtime_version STREQUAL header_version)
  message(FATAL_ERROR "${library} (${runtime_package}:${target_arch} '${runtime_version}') and "
                      "simdjson.h (libsimdjson-dev '${header_version}') are not of one version")
endif()
message(STATUS "simdjson: ${library} with the header of libsimdjson-dev ${header_version}")
# As Debian's own simdjson-config.cmake declares its library: built with threads.
find_package(Threads REQUIRED)
add_library(simdjson::simdjson SHARED IMPORTED)
set_target_properties(simdjson::simdjson PROPERTIES IMPORTED_LOCATION ${library}
                      INTERFACE_INCLUDE_DIRECTORIES ${ESCAPE_SIMDJSON_INCLUDE}
                      INTERFACE_COMPILE_DEFINITIONS SIMDJSON_THREADS_ENABLED=1
                      INTERFACE_LINK_LIBRARIES Threads::Threads)
