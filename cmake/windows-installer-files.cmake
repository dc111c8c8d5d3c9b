# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Writes, for the installer, the NSIS lines that install every file of the folder STAGE and the
# lines that remove exactly those files and their folders again, deepest first: the uninstaller
# never removes a file or folder it did not install.
# Usage: cmake -DSTAGE=<folder> -DOUTPUT=<file.nsh> -P windows-installer-files.cmake
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(install "!macro DevinorInstallFiles\n")
set(dirs)
foreach(file ${files})
  get_filename_component(dir ${file} DIRECTORY)
  string(REPLACE "/" "\\" target "${dir}")
  if(dir STREQUAL "")
    string(APPEND install "  SetOutPath \"$INSTDIR\"\n")
  else()
    string(APPEND install "  SetOutPath \"$INSTDIR\\${target}\"\n")
    # The folder and those that hold it.
    while(NOT dir STREQUAL "")
      list(APPEND dirs ${dir})
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
  endif()
  string(APPEND install "  File \"${STAGE}/${file}\"\n")
endforeach()
string(APPEND install "!macroend\n\n!macro DevinorRemoveFiles\n")
foreach(file ${files})
  string(REPLACE "/" "\\" target "${file}")
  string(APPEND install "  Delete \"$INSTDIR\\${target}\"\n")
endforeach()
list(REMOVE_DUPLICATES dirs)
list(SORT dirs)
list(REVERSE dirs)
foreach(dir ${dirs})
  string(REPLACE "/" "\\" target "${dir}")
  string(APPEND install "  RMDir \"$INSTDIR\\${target}\"\n")
endforeach()
string(APPEND install "!macroend\n")
file(WRITE ${OUTPUT} "${install}")
