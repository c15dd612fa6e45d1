# Reads the releases from packaging/changelog, the one record of them (newest first), into:
#   ESCAPE_RELEASES          the metainfo's <release> elements, each with its entry's items as
#                            its description
#   ESCAPE_RELEASE_DATE      the latest release's date, YYYY-MM-DD (the manual page carries it)
#   ESCAPE_RELEASE_EPOCH     the same moment in seconds since 1970, the date a package's files get
#                            where SOURCE_DATE_EPOCH is empty or unset
# and checks that the latest release is this version.
file(READ ${CMAKE_SOURCE_DIR}/packaging/changelog changelog)
# Semicolons would part CMake's list items: they are kept as a stand-in until the text is written.
string(REPLACE ";" "<semicolon>" changelog "${changelog}")
string(REPLACE "&" "&amp;" changelog "${changelog}")
string(REPLACE "<" "&lt;" changelog "${changelog}")
string(REPLACE ">" "&gt;" changelog "${changelog}")
string(REPLACE "&lt;semicolon&gt;" "<semicolon>" changelog "${changelog}")
string(REPLACE "\n" ";" changelog_lines "${changelog}")

set(ESCAPE_RELEASES "")
set(ESCAPE_RELEASE_DATE "")
set(items "")
set(item "")
set(month_numbers Jan 01 Feb 02 Mar 03 Apr 04 May 05 Jun 06 Jul 07 Aug 08 Sep 09 Oct 10 Nov 11 Dec 12)
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^escape \\(([^)]+)\\)")
    set(version ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  \\* (.*)")
    if(item)
      string(APPEND items "          <li>${item}</li>\n")
    endif()
    set(item "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^    +(.*)")
    string(APPEND item " ${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ -- .*  (.*)$")
    # "Fri, 25 Dec 2026 00:00:00 +0000" -> 2026-12-25
    set(stamp "${CMAKE_MATCH_1}")
    string(REGEX REPLACE ".*, ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) .*" "\\3<semicolon>\\2<semicolon>\\1" date "${stamp}")
    string(REPLACE "<semicolon>" ";" date "${date}")
    list(GET date 0 year)
    list(GET date 1 month)
    list(GET date 2 day)
    list(FIND month_numbers ${month} at)
    math(EXPR at "${at} + 1")
    list(GET month_numbers ${at} month)
    string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
    if(NOT ESCAPE_RELEASE_DATE)
      set(ESCAPE_RELEASE_DATE ${year}-${month}-${day})
      if(NOT version STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "packaging/changelog starts with ${version}, not this version ${PROJECT_VERSION}")
      endif()
      execute_process(COMMAND date -d "${stamp}" +%s OUTPUT_VARIABLE ESCAPE_RELEASE_EPOCH
                      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(item)
      string(APPEND items "          <li>${item}</li>\n")
    endif()
    string(APPEND ESCAPE_RELEASES
           "    <release version=\"${version}\" date=\"${year}-${month}-${day}\">\n"
           "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n"
           "    </release>\n")
    set(items "")
    set(item "")
  endif()
endforeach()
string(REPLACE "<semicolon>" ";" ESCAPE_RELEASES "${ESCAPE_RELEASES}")
