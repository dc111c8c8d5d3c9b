# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The Windows game as players get it. The installed tree is a folder that runs from anywhere:
# devinor.exe with the Qt libraries, the windows platform plugin, the Windows styles,
# Qt's translations and mingw-w64's run-time libraries beside it. The target windows_packages
# makes, in the build folder, devinor-<version>-windows-x86_64.zip (that folder) and
# devinor-<version>-setup.exe (an installer of it, made with NSIS).

# The packages are made without a line per installed file.
set(CMAKE_INSTALL_MESSAGE NEVER)

# mingw-w64's run-time libraries the program and Qt load: C++, GCC's unwinder, POSIX threads
# and the stack protector's.
set(DEVINOR_WINDOWS_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "mingw-w64's ${dll} not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  list(APPEND DEVINOR_WINDOWS_RUNTIME ${path})
endforeach()
# Qt's texts in the player's language: the translations are the same files on every system.
file(GLOB DEVINOR_QT_TRANSLATIONS ${QT_HOST_PATH}/share/qt6/translations/qtbase_*.qm)
if(NOT DEVINOR_QT_TRANSLATIONS)
  message(FATAL_ERROR "Qt's translations not found in ${QT_HOST_PATH}/share/qt6/translations "
                      "(Debian's qt6-translations-l10n)")
endif()

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${DEVINOR_WINDOWS_RUNTIME} DESTINATION .)
# Stripped with the game (cmake --install --strip): Debian 13's mingw-w64 run-time libraries come
# with their symbols, libstdc++ alone 26 MB of them.
foreach(path ${DEVINOR_WINDOWS_RUNTIME})
  get_filename_component(dll ${path} NAME)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${CMAKE_INSTALL_PREFIX}/${dll}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
# The Windows styles in one plugin: windows11, which Qt chooses on Windows 11, and windowsvista.
install(FILES $<TARGET_FILE:Qt6::QModernWindowsStylePlugin> DESTINATION plugins/styles)
install(FILES ${DEVINOR_QT_TRANSLATIONS} DESTINATION translations)
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

find_program(DEVINOR_MAKENSIS makensis REQUIRED)
set(DEVINOR_WINDOWS_NAME devinor-${PROJECT_VERSION})
set(DEVINOR_WINDOWS_STAGE ${PROJECT_BINARY_DIR}/stage)
set(DEVINOR_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${DEVINOR_WINDOWS_NAME}-windows-x86_64.zip)
set(DEVINOR_WINDOWS_SETUP ${PROJECT_BINARY_DIR}/${DEVINOR_WINDOWS_NAME}-setup.exe)
add_custom_target(windows_packages
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${DEVINOR_WINDOWS_STAGE}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --strip
          --prefix ${DEVINOR_WINDOWS_STAGE}/${DEVINOR_WINDOWS_NAME}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${DEVINOR_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${DEVINOR_WINDOWS_STAGE}
          ${CMAKE_COMMAND} -E tar cf ${DEVINOR_WINDOWS_ZIP} --format=zip ${DEVINOR_WINDOWS_NAME}
  # The installer removes, on uninstalling, exactly the files it installed.
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${DEVINOR_WINDOWS_STAGE}/${DEVINOR_WINDOWS_NAME}
          -DOUTPUT=${DEVINOR_WINDOWS_STAGE}/files.nsh
          -P ${PROJECT_SOURCE_DIR}/cmake/windows-installer-files.cmake
  COMMAND ${DEVINOR_MAKENSIS} -V2 -INPUTCHARSET UTF8
          -DVERSION=${PROJECT_VERSION}
          -DSTAGE=${DEVINOR_WINDOWS_STAGE}/${DEVINOR_WINDOWS_NAME}
          -DFILES=${DEVINOR_WINDOWS_STAGE}/files.nsh
          -DOUTFILE=${DEVINOR_WINDOWS_SETUP}
          -DICON=${PROJECT_SOURCE_DIR}/data/icons/devinor.ico
          ${PROJECT_SOURCE_DIR}/data/windows/devinor.nsi
  BYPRODUCTS ${DEVINOR_WINDOWS_ZIP} ${DEVINOR_WINDOWS_SETUP}
  DEPENDS devinor
  COMMENT "The Windows game: ${DEVINOR_WINDOWS_NAME}-windows-x86_64.zip and ${DEVINOR_WINDOWS_NAME}-setup.exe"
  VERBATIM)
