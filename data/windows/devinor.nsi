; SPDX-FileCopyrightText: 2026 The Devinor developers
; SPDX-License-Identifier: MIT
; The Windows installer of the game, 64-bit. By default it installs for the current user, with
; no administrator rights: in %LOCALAPPDATA%\Programs\Devinor, a shortcut in the user's Start
; menu, an entry in the user's list of installed programs. Run as administrator with /AllUsers,
; it installs for every user of the computer, in Program Files. /S installs silently, /D=<folder>
; chooses the folder. The uninstaller removes exactly what the installer put there.
;
; Defined on makensis's command line: VERSION, STAGE (the folder to install), FILES (the lists of
; its files, for installing and removing), OUTFILE, ICON.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all

!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh
!include "${FILES}"

!define NAME "Devinor"
!define PUBLISHER "The Devinor developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Devinor"

Name "${NAME}"
Caption "Installation de ${NAME} ${VERSION}"
UninstallCaption "Désinstallation de ${NAME}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${NAME}"
VIAddVersionKey /LANG=1036 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "MIT License, ${PUBLISHER}"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\French.nlf"
LicenseData "${STAGE}\LICENSE.txt"
Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var AllUsers

; For every user (/AllUsers, run as administrator) or for the one running it.
!macro DevinorChooseScope
  StrCpy $AllUsers 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    UserInfo::GetAccountType
    Pop $R1
    ${If} $R1 != "Admin"
      MessageBox MB_ICONSTOP "Pour installer ${NAME} pour tous les utilisateurs, lancez ce programme en tant qu'administrateur." /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
    StrCpy $AllUsers 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

!macro DevinorWriteKey NAME VALUE
  ${If} $AllUsers == 1
    WriteRegStr HKLM "${UNINSTALL_KEY}" "${NAME}" "${VALUE}"
  ${Else}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "${NAME}" "${VALUE}"
  ${EndIf}
!macroend

!macro DevinorWriteNumber NAME VALUE
  ${If} $AllUsers == 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "${NAME}" "${VALUE}"
  ${Else}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "${NAME}" "${VALUE}"
  ${EndIf}
!macroend

Function .onInit
  SetRegView 64
  !insertmacro DevinorChooseScope
  ; The folder asked for with /D= stands; else the scope's own.
  ${If} $INSTDIR == "$LOCALAPPDATA\Programs\${NAME}"
  ${AndIf} $AllUsers == 1
    StrCpy $INSTDIR "$PROGRAMFILES64\${NAME}"
  ${EndIf}
FunctionEnd

Section "Devinor"
  !insertmacro DevinorInstallFiles
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\devinor.exe" "" "$INSTDIR\devinor.exe" 0

  ${If} $AllUsers == 1
    StrCpy $R0 '"$INSTDIR\uninstall.exe" /AllUsers'
  ${Else}
    StrCpy $R0 '"$INSTDIR\uninstall.exe"'
  ${EndIf}
  !insertmacro DevinorWriteKey "DisplayName" "${NAME}"
  !insertmacro DevinorWriteKey "DisplayVersion" "${VERSION}"
  !insertmacro DevinorWriteKey "Publisher" "${PUBLISHER}"
  !insertmacro DevinorWriteKey "DisplayIcon" "$INSTDIR\devinor.exe,0"
  !insertmacro DevinorWriteKey "InstallLocation" "$INSTDIR"
  !insertmacro DevinorWriteKey "UninstallString" "$R0"
  !insertmacro DevinorWriteKey "QuietUninstallString" "$R0 /S"
  !insertmacro DevinorWriteNumber "NoModify" 1
  !insertmacro DevinorWriteNumber "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $R1 $R2 $R3
  !insertmacro DevinorWriteNumber "EstimatedSize" $R1
SectionEnd

Function un.onInit
  SetRegView 64
  !insertmacro DevinorChooseScope
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  !insertmacro DevinorRemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ${If} $AllUsers == 1
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${Else}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
