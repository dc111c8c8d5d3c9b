# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# make package: a Debian package of the installed tree, described by debian/control (the
# same description, relations and section as the Debian source package builds), versioned by
# debian/changelog, which must name this version.
file(READ ${PROJECT_SOURCE_DIR}/debian/changelog changelog)
string(REGEX MATCH "^devinor \\(([^)]*)\\)" changelog_head "${changelog}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog's latest version is ${CMAKE_MATCH_1}, not ${PROJECT_VERSION}")
endif()
file(READ ${PROJECT_SOURCE_DIR}/debian/control control)
# A field of debian/control with its continuation lines, white space folded.
function(devinor_control_field field out)
  string(REGEX MATCH "\n${field}: ([^\n]*(\n [^\n]*)*)" match "\n${control}")
  string(REGEX REPLACE "[ \n]+" " " folded "${CMAKE_MATCH_1}")
  string(STRIP "${folded}" folded)
  set(${out} "${folded}" PARENT_SCOPE)
endfunction()
devinor_control_field(Maintainer maintainer)
devinor_control_field(Section section)
devinor_control_field(Recommends recommends)
string(REGEX MATCH "\nDescription: ([^\n]*)\n((( [^\n]*)\n?)*)" match "${control}")
set(summary "${CMAKE_MATCH_1}")
string(REGEX REPLACE "(^|\n) " "\\1" description "${CMAKE_MATCH_2}")
string(STRIP "${description}" description)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME devinor)
set(CPACK_PACKAGE_VENDOR "The Devinor developers")
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${summary}")
set(CPACK_PACKAGE_DESCRIPTION "${description}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "${section}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Code built on a Qt library's private API is bound to the very Qt it is built with: as Debian's
# Qt asks, the package then depends on the ABI that library's package provides (qt6-base-abi on
# Qt 6.4, qt6-base-private-abi and qt6-waylandclient-private-abi since), so that a Qt update in
# the archive waits for the game to be rebuilt. DEVINOR_QT_PRIVATE_ABI_OF names those packages;
# the Debian source package takes the list from here too.
get_property(private_abi_of GLOBAL PROPERTY DEVINOR_QT_PRIVATE_ABI_OF)
list(REMOVE_DUPLICATES private_abi_of)
set(abis "")
foreach(library IN LISTS private_abi_of)
  execute_process(COMMAND dpkg-query -W -f=\${Provides}\n "${library}"
                  OUTPUT_VARIABLE provides ERROR_QUIET)
  string(REGEX MATCH "qt6-[a-z]+(-private)?-abi \\(= [^)]*\\)" abi "${provides}")
  if(NOT abi)
    message(FATAL_ERROR "the game uses the private API of ${library}, and no such package installed provides its ABI")
  endif()
  list(APPEND abis "${abi}")
endforeach()
list(JOIN abis ", " DEVINOR_QT_PRIVATE_ABI)
if(DEVINOR_QT_PRIVATE_ABI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${DEVINOR_QT_PRIVATE_ABI}")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/qt-private-abi "${DEVINOR_QT_PRIVATE_ABI}\n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${recommends}")
# Every directory 0755 whatever the umask, and xz as Debian's own tools compress.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
include(CPack)
