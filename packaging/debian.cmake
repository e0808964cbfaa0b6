# debian.cmake: the files a Debian package needs beside the programs: gzipped manual pages and
# changelog, and the copyright file made from LICENSE (and libgd's, when its archive is linked).

set(PENRILL_DEBIAN_RELEASE 1)
set(PENRILL_MAINTAINER "penrill developers <penrill-devel@lists.penrill.org>")

find_program(PENRILL_GZIP gzip)
if(NOT PENRILL_GZIP)
  message(FATAL_ERROR "gzip is needed to compress the manual pages")
endif()

# Installs SOURCE gzipped into DESTINATION, compressed at build time. -n leaves out the name and the
# time stamp, so every build gives the same bytes.
function(penrill_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(copy ${PROJECT_BINARY_DIR}/gz/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${PENRILL_GZIP} -9nf ${copy}
    DEPENDS ${source} VERBATIM)
  add_custom_target(gz-${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# Every manual page in man/ (section 1) is installed, but that of a program left out; a new page
# needs no line here.
file(GLOB penrill_man_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/*.1)
foreach(page ${penrill_man_pages})
  get_filename_component(program ${page} NAME_WE)
  if(program STREQUAL "penrill-live" AND NOT PENRILL_LIVE)
    continue()
  endif()
  penrill_install_gzipped(${page} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The changelog's latest entry must be the version being packaged.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian penrill_changelog_top LIMIT_COUNT 1)
if(NOT penrill_changelog_top MATCHES "^penrill \\(${PROJECT_VERSION}-${PENRILL_DEBIAN_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/changelog.Debian does not begin with the entry of "
                      "${PROJECT_VERSION}-${PENRILL_DEBIAN_RELEASE}: ${penrill_changelog_top}")
endif()
penrill_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian ${CMAKE_INSTALL_DOCDIR})

# The version the project declares is the one every manual page and the editor package state.
foreach(page ${penrill_man_pages})
  file(STRINGS ${page} penrill_th REGEX "^\\.TH ")
  if(NOT penrill_th MATCHES "\"penrill ${PROJECT_VERSION}\"")
    message(FATAL_ERROR "${page} does not name penrill ${PROJECT_VERSION} in its .TH line: ${penrill_th}")
  endif()
endforeach()
file(STRINGS ${PROJECT_SOURCE_DIR}/editor/vscode/package.json penrill_package_version REGEX "\"version\":")
if(NOT penrill_package_version MATCHES "\"version\": \"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "editor/vscode/package.json is not at version ${PROJECT_VERSION}: ${penrill_package_version}")
endif()

# The copyright file in Debian's machine-readable format, its licence text taken from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE penrill_license)
string(REGEX REPLACE "^.*\nCopyright \\(c\\) ([^\n]*)\n+" "" penrill_license_body "${penrill_license}")
string(REGEX MATCH "\nCopyright \\(c\\) ([^\n]*)" penrill_license_copyright "${penrill_license}")
set(penrill_license_copyright ${CMAKE_MATCH_1})
string(STRIP "${penrill_license_body}" penrill_license_body)
string(REPLACE "\n\n" "\n.\n" penrill_license_body "${penrill_license_body}")
string(REPLACE "\n" "\n " penrill_license_body " ${penrill_license_body}")
set(penrill_gd_copyright_paragraphs "")
# penrill and penrill-live linked with libgd's archive hold a copy of part of libgd, whose licence
# asks that its notice go with them: the copyright and licence of libgd's own files, as
# libgd-dev states them. The objects linked (the image, its drawing, flips, the PNG writer and
# their helpers) are all of the files libgd-dev's "Files: *" covers.
if(PENRILL_STATIC_GD)
  set(PENRILL_GD_COPYRIGHT /usr/share/doc/libgd-dev/copyright CACHE FILEPATH
      "The copyright file of the libgd whose archive is linked")
  if(NOT EXISTS ${PENRILL_GD_COPYRIGHT})
    message(FATAL_ERROR "PENRILL_STATIC_GD needs libgd's copyright file; ${PENRILL_GD_COPYRIGHT} is missing "
                        "(set PENRILL_GD_COPYRIGHT)")
  endif()
  file(READ ${PENRILL_GD_COPYRIGHT} penrill_gd_copyright)
  string(REGEX MATCH "\nFiles: \\*\nCopyright: [^\n]*(\n[ \t][^\n]*)*\nLicense: GD\n"
         penrill_gd_files "${penrill_gd_copyright}")
  string(REGEX MATCH "\nLicense: GD\n( [^\n]*\n)+" penrill_gd_license "${penrill_gd_copyright}")
  if(NOT penrill_gd_files OR NOT penrill_gd_license)
    message(FATAL_ERROR "${PENRILL_GD_COPYRIGHT} has no \"Files: *\" paragraph under License: GD, "
                        "or no text of License: GD")
  endif()
  string(REGEX REPLACE "^\nFiles: \\*\n(Copyright: .*)\nLicense: GD\n$" "\\1" penrill_gd_holders "${penrill_gd_files}")
  string(REGEX REPLACE "\n[ \t]+" "\n " penrill_gd_holders "${penrill_gd_holders}")
  string(STRIP "${penrill_gd_license}" penrill_gd_license)

  # The libgd held, by its Debian source package and version, so that Debian's tools can tell which
  # packages a libgd update leaves to be built again: the package's Static-Built-Using field and the
  # copyright file name it. It is read from the unpacked source package the archive was built from
  # (PENRILL_GD_SOURCE), else from the installed package that holds the archive (libgd-dev), and
  # read again whenever the archive changes, so that it is always that of the libgd linked.
  set(PENRILL_GD_SOURCE "" CACHE PATH
      "The unpacked libgd source package whose libgd.a is linked (default: the installed package's archive)")
  set(penrill_gd_debian "")
  if(PENRILL_GD_SOURCE)
    execute_process(COMMAND dpkg-parsechangelog -S Source WORKING_DIRECTORY ${PENRILL_GD_SOURCE}
                    OUTPUT_VARIABLE penrill_gd_source_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND dpkg-parsechangelog -S Version WORKING_DIRECTORY ${PENRILL_GD_SOURCE}
                    OUTPUT_VARIABLE penrill_gd_source_version OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT penrill_gd_source_name OR NOT penrill_gd_source_version)
      message(FATAL_ERROR "PENRILL_GD_SOURCE: dpkg-parsechangelog finds no source package and version in "
                          "${PENRILL_GD_SOURCE}")
    endif()
    set(penrill_gd_debian "${penrill_gd_source_name} ${penrill_gd_source_version}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PENRILL_GD_SOURCE}/debian/changelog)
  else()
    get_filename_component(penrill_gd_archive_file ${PENRILL_GD_ARCHIVE} REALPATH)
    execute_process(COMMAND dpkg-query --search ${penrill_gd_archive_file}
                    OUTPUT_VARIABLE penrill_gd_owner RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND penrill_gd_owner MATCHES "^([^ ,]+): ")
      execute_process(COMMAND dpkg-query --show "--showformat=\${source:Package} \${source:Version}" ${CMAKE_MATCH_1}
                      OUTPUT_VARIABLE penrill_gd_debian RESULT_VARIABLE status ERROR_QUIET)
      if(NOT status EQUAL 0)
        set(penrill_gd_debian "")
      endif()
    endif()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PENRILL_GD_ARCHIVE})
  if(penrill_gd_debian MATCHES "^([^ ]+) ([^ ]+)$")
    set(CPACK_PENRILL_STATIC_BUILT_USING "${CMAKE_MATCH_1} (= ${CMAKE_MATCH_2})")
    set(penrill_gd_named "libgd ${GD_VERSION} as Debian's source package ${penrill_gd_debian} builds it\n (the package's Static-Built-Using field names it too)")
  else()
    message(STATUS "The Debian version of ${PENRILL_GD_ARCHIVE} is not known: no Debian package can be "
                   "made (set PENRILL_GD_SOURCE to the libgd source package it was built from)")
    set(penrill_gd_named "libgd ${GD_VERSION}")
  endif()
  # CPack writes no field it has no variable for: this adds it to the .deb it has made.
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/static_built_using.cmake)
  if(CMAKE_VERSION VERSION_LESS 3.19)
    message(WARNING "CMake ${CMAKE_VERSION} runs no script after cpack: its .deb lacks Static-Built-Using")
  endif()

  set(penrill_gd_programs /usr/bin/penrill)
  if(PENRILL_LIVE)
    set(penrill_gd_programs "/usr/bin/penrill and /usr/bin/penrill-live")
  endif()
  set(penrill_gd_copyright_paragraphs "
Files: libgd/*
${penrill_gd_holders}
License: GD
Comment: Not a folder of penrill's source: the part of libgd that
 ${penrill_gd_programs} hold, linked from the libgd.a of
 ${penrill_gd_named}.
 A fix to libgd reaches them when penrill is built again against the fixed
 libgd.

${penrill_gd_license}
")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PENRILL_GD_COPYRIGHT})
endif()
# The VS Code extension's bundle holds its language client from the npm registry; the texts of its
# licences are beside it, in dist/THIRD-PARTY-LICENSES.txt.
set(penrill_vscode_copyright_paragraph "
Files: editor/vscode/dist/extension.js
Copyright: Microsoft Corporation
 2011-2023 Isaac Z. Schlueter and Contributors
 2013 Julian Gruber <julian@juliangruber.com>
License: Expat and ISC
Comment: Installed as /usr/share/penrill/vscode/dist/extension.js: penrill's
 editor/vscode/src/extension.js with vscode-languageclient,
 vscode-languageserver-protocol, vscode-jsonrpc, vscode-languageserver-types
 (Microsoft Corporation, Expat), brace-expansion and balanced-match (Julian
 Gruber, Expat), minimatch and semver (Isaac Z. Schlueter and Contributors,
 ISC), bundled by esbuild. Each package's own licence text is in
 /usr/share/penrill/vscode/dist/THIRD-PARTY-LICENSES.txt.

License: ISC
 Permission to use, copy, modify, and/or distribute this software for any
 purpose with or without fee is hereby granted, provided that the above
 copyright notice and this permission notice appear in all copies.
 .
 THE SOFTWARE IS PROVIDED \"AS IS\" AND THE AUTHOR DISCLAIMS ALL WARRANTIES
 WITH REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF
 MERCHANTABILITY AND FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR
 ANY SPECIAL, DIRECT, INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES
 WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN AN
 ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING OUT OF OR
 IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.
")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: penrill
Upstream-Contact: ${PENRILL_MAINTAINER}

Files: *
Copyright: ${penrill_license_copyright}
License: Expat
${penrill_license_body}
${penrill_vscode_copyright_paragraph}${penrill_gd_copyright_paragraphs}")
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian
             ${penrill_man_pages} ${PROJECT_SOURCE_DIR}/editor/vscode/package.json)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME penrill)
