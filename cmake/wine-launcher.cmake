# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# The tests' launcher of Windows programs, run under Wine: in a Wine prefix of the caller's
# home, copied from a template made once in the build folder, with Qt's and mingw-w64's DLLs on
# its path. DEVINOR_WINE_ALONE finds no DLL but those beside the program. build/windows/wine-run
# PROGRAM.exe [ARG...] does the same from the command line.
set(DEVINOR_WINE_ALONE ${PROJECT_SOURCE_DIR}/tests/support/wine.sh --template ${PROJECT_BINARY_DIR}/wine)
set(DEVINOR_WINE ${DEVINOR_WINE_ALONE})
set(dll_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(path ${DEVINOR_WINDOWS_RUNTIME})
  get_filename_component(dir ${path} DIRECTORY)
  list(APPEND dll_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
foreach(dir ${dll_dirs})
  list(APPEND DEVINOR_WINE --dll-dir ${dir})
endforeach()
list(JOIN DEVINOR_WINE "' '" words)
file(WRITE ${PROJECT_BINARY_DIR}/wine-run
  "#!/bin/sh\n# Runs a Windows program of this build under Wine, with the DLLs it needs.\n"
  "exec '${words}' \"$@\"\n")
file(CHMOD ${PROJECT_BINARY_DIR}/wine-run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

