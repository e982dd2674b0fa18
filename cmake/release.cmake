# The release as the files around the program tell it: CHANGELOG.md is the
# one list of what changed, and the package's Debian changelog and the
# metainfo's release notes are made from it, so they never disagree. The
# version itself is project()'s; the newest heading of CHANGELOG.md must
# name it, or configuring stops.
#
# Sets QUARNEX_RELEASE_DATE (the newest release's date), QUARNEX_RELEASES_XML
# (the metainfo's <release> elements), QUARNEX_DEBIAN_CHANGELOG (the text of
# debian/changelog) and QUARNEX_SOURCE_DATE_EPOCH (the time every packaged
# file is dated with: the last commit's, for packages built twice to be the
# same).

# The project's home and address, written once for the metainfo, the package
# and the Debian files. There is no site yet: quarnex.org is the domain the
# application id org.quarnex.Quarnex already claims (README).
set(QUARNEX_HOMEPAGE "https://quarnex.org/")
set(QUARNEX_MAINTAINER "Quarnex developers <developers@quarnex.org>")

# Days since 1970-01-01 of a civil date (Howard Hinnant's days_from_civil).
function(quarnex_days_since_epoch date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" ok "${date}")
  if(NOT ok)
    message(FATAL_ERROR "CHANGELOG.md: '${date}' is not a date YYYY-MM-DD")
  endif()
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  # Leading zeros would read as octal.
  string(REGEX REPLACE "^0" "" m "${m}")
  string(REGEX REPLACE "^0" "" d "${d}")
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  if(m GREATER 2)
    math(EXPR mp "${m} - 3")
  else()
    math(EXPR mp "${m} + 9")
  endif()
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# "Tue, 22 Dec 2026 00:00:00 +0000", the date of a Debian changelog entry.
function(quarnex_debian_date date out)
  quarnex_days_since_epoch("${date}" days)
  math(EXPR weekday "(${days} + 4) % 7")  # 1970-01-01 was a Thursday
  set(day_names Sun Mon Tue Wed Thu Fri Sat)
  list(GET day_names ${weekday} day_name)
  string(SUBSTRING "${date}" 5 2 month)
  string(REGEX REPLACE "^0" "" month "${month}")
  math(EXPR month "${month} - 1")
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET month_names ${month} month_name)
  string(SUBSTRING "${date}" 0 4 year)
  string(SUBSTRING "${date}" 8 2 day)
  set(${out} "${day_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

function(quarnex_xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One release's list items, as the metainfo and the Debian changelog write
# them. Items are "- TEXT" lines with "  MORE" lines going on.
function(quarnex_release_notes version date items xml_out debian_out)
  set(xml "    <release version=\"${version}\" date=\"${date}\">\n      <description>\n        <ul>\n")
  set(debian "quarnex (${version}) unstable; urgency=medium\n\n")
  set(item "")
  foreach(line IN LISTS items ITEMS "- ")  # the "- " at the end closes the last item
    if(line MATCHES "^- ")
      if(NOT item STREQUAL "")
        string(REPLACE "\n" " " flat "${item}")
        quarnex_xml_text("${flat}" flat)
        string(APPEND xml "          <li>${flat}</li>\n")
      endif()
      string(SUBSTRING "${line}" 2 -1 item)
      if(NOT line STREQUAL "- ")
        string(APPEND debian "  * ${item}\n")
      endif()
    elseif(line MATCHES "^  [^ ]")
      string(STRIP "${line}" more)
      string(APPEND item "\n${more}")
      string(APPEND debian "    ${more}\n")
    endif()
  endforeach()
  quarnex_debian_date("${date}" when)
  string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
  string(APPEND debian "\n -- ${QUARNEX_MAINTAINER}  ${when}\n")
  set(${xml_out} "${xml}" PARENT_SCOPE)
  set(${debian_out} "${debian}" PARENT_SCOPE)
endfunction()

function(quarnex_read_changelog)
  file(READ ${CMAKE_SOURCE_DIR}/CHANGELOG.md text)
  # Semicolons would split CMake's lists: they stand aside until the end.
  string(REPLACE ";" "@semicolon@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(releases_xml "")
  set(debian "")
  set(version "")
  set(newest_version "")
  foreach(line IN LISTS lines ITEMS "## end")
    if(line MATCHES "^## ")
      if(NOT version STREQUAL "")
        quarnex_release_notes("${version}" "${date}" "${items}" xml deb)
        string(APPEND releases_xml "${xml}")
        if(NOT debian STREQUAL "")
          string(APPEND debian "\n")
        endif()
        string(APPEND debian "${deb}")
      endif()
      if(line STREQUAL "## end")
        break()
      endif()
      if(NOT line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9-]+)\\)$")
        message(FATAL_ERROR "CHANGELOG.md: '${line}' is not '## VERSION (YYYY-MM-DD)'")
      endif()
      set(version ${CMAKE_MATCH_1})
      set(date ${CMAKE_MATCH_2})
      set(items "")
      if(newest_version STREQUAL "")
        set(newest_version ${version})
        set(newest_date ${date})
      endif()
    elseif(NOT version STREQUAL "")
      list(APPEND items "${line}")
    endif()
  endforeach()
  if(NOT newest_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's newest release is '${newest_version}', the project's "
                        "version ${PROJECT_VERSION}: give the new version its changes")
  endif()
  string(REPLACE "@semicolon@" ";" releases_xml "${releases_xml}")
  string(REPLACE "@semicolon@" ";" debian "${debian}")
  set(QUARNEX_RELEASE_DATE ${newest_date} PARENT_SCOPE)
  set(QUARNEX_RELEASES_XML "${releases_xml}" PARENT_SCOPE)
  set(QUARNEX_DEBIAN_CHANGELOG "${debian}" PARENT_SCOPE)
endfunction()

# The last commit's time when the source is a git checkout of its own, else
# SOURCE_DATE_EPOCH as given (a distribution's build of a tarball), else the
# newest release's day.
function(quarnex_source_date_epoch out)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    RESULT_VARIABLE failed)
    if(NOT failed)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${CMAKE_SOURCE_DIR}" source)
    endif()
    if(NOT failed AND top STREQUAL source)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
                      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                      RESULT_VARIABLE failed)
      if(NOT failed AND epoch MATCHES "^[0-9]+$")
        set(${out} ${epoch} PARENT_SCOPE)
        return()
      endif()
    endif()
  endif()
  if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(${out} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
    return()
  endif()
  quarnex_days_since_epoch(${QUARNEX_RELEASE_DATE} days)
  math(EXPR epoch "${days} * 86400")
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
quarnex_read_changelog()
quarnex_source_date_epoch(QUARNEX_SOURCE_DATE_EPOCH)
