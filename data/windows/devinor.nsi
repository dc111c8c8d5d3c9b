; SPDX-FileCopyrightText: 2026 The Devinor developers
; SPDX-License-Identifier: MIT
; The Windows installer of the game, 64-bit. By default it installs for the current user, with
; no administrator rights: in %LOCALAPPDATA%\Programs\Devinor, a shortcut in the user's Start
; menu, an entry in the user's list of installed programs. Run as administrator with /AllUsers,
; it installs for every user of the computer, in Program Files. /S installs silently, /D=<folder>
; chooses the folder.
;
; Each scope (the computer's, a user's) holds one install at most, under one entry and one
; shortcut. Installing again (an upgrade) goes where that install is, unless /D= says otherwise;
; the previous install is first removed by its own uninstaller, so that nothing it installed
; and this version no longer does is left behind. The folder installed into is the game's own:
; one that already holds other files is refused. The uninstaller removes exactly what the
; installer put there, for the scope whose entry names its folder, whatever its arguments; a
; file of the game in use (the game running) stops it before anything is removed.
;
; Exit status, silent or not: 0 done; 3 the folder refused; 4 the previous install could not be
; removed; 5 (uninstaller) a file in use; 740 /AllUsers without administrator rights. Silent, the
; reason is also written to standard error when it is open.
;
; Defined on makensis's command line: VERSION, STAGE (the folder to install), FILES (the lists of
; its files, for installing, checking and removing), OUTFILE, ICON.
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
Page directory "" "" DirectoryLeave
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var AllUsers   ; 1 for every user of the computer
Var Previous   ; the folder of this scope's install, from its entry; empty when none
Var Registered ; (uninstaller) 1 when this scope's entry names this folder
Var Refusal    ; why the chosen folder is refused; empty when it is not
Var InUse      ; (uninstaller) the first file of the game found in use

; Says MESSAGE: in a box, or silent, on standard error when it is open.
!macro DevinorSay MESSAGE
  ${If} ${Silent}
    StrCpy $R8 "${NAME}: ${MESSAGE}$\r$\n"
    System::Call 'kernel32::GetStdHandle(i -12) p .R6'
    ${If} $R6 P<> 0
    ${AndIf} $R6 P<> -1
      ; In UTF-8, whatever the system's code page.
      System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w R8, i -1, p 0, i 0, p 0, p 0) i .R7'
      System::Alloc $R7
      Pop $R5
      System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w R8, i -1, p R5, i R7, p 0, p 0) i .R7'
      IntOp $R7 $R7 - 1
      System::Call 'kernel32::WriteFile(p R6, p R5, i R7, *i .R4, p 0)'
      System::Free $R5
    ${EndIf}
  ${Else}
    MessageBox MB_ICONSTOP "${MESSAGE}"
  ${EndIf}
!macroend

; Ends with STATUS after saying MESSAGE.
!macro DevinorFail STATUS MESSAGE
  !insertmacro DevinorSay "${MESSAGE}"
  SetErrorLevel ${STATUS}
  Quit
!macroend

!macro DevinorRequireAdmin
  UserInfo::GetAccountType
  Pop $R1
  ${If} $R1 != "Admin"
    !insertmacro DevinorFail 740 "Pour installer ou désinstaller ${NAME} pour tous les utilisateurs, lancez ce programme en tant qu'administrateur."
  ${EndIf}
!macroend

!macro DevinorUseScope
  ${If} $AllUsers == 1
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

; Whether FILE cannot be opened for writing because it is in use (a running program's image
; or library); the first such file goes into $InUse.
!macro DevinorCheckFile FILE
  ${If} $InUse == ""
  ${AndIf} ${FileExists} "${FILE}"
    System::Call 'kernel32::CreateFileW(w "${FILE}", i 0x40000000, i 7, p 0, i 3, i 0, p 0) p .R1 ?e'
    Pop $R2
    ${If} $R1 P= -1
      ${If} $R2 = 32
        StrCpy $InUse "${FILE}"
      ${EndIf}
    ${Else}
      System::Call 'kernel32::CloseHandle(p R1)'
    ${EndIf}
  ${EndIf}
!macroend

Function .onInit
  SetRegView 64
  StrCpy $AllUsers 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    !insertmacro DevinorRequireAdmin
    StrCpy $AllUsers 1
  ${EndIf}
  !insertmacro DevinorUseScope

  ${If} $AllUsers == 1
    ReadRegStr $Previous HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${Else}
    ReadRegStr $Previous HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${EndIf}
  ${IfNot} ${FileExists} "$Previous\uninstall.exe"
    StrCpy $Previous ""
  ${EndIf}

  ; /D= stands; else where this scope's install is; else the scope's own folder.
  ${If} $INSTDIR == ""
    ${If} $Previous != ""
      StrCpy $INSTDIR $Previous
    ${ElseIf} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\${NAME}"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${NAME}"
    ${EndIf}
  ${EndIf}

  ${If} ${Silent}
    Call CheckFolder
    ${If} $Refusal != ""
      !insertmacro DevinorFail 3 $Refusal
    ${EndIf}
  ${EndIf}
FunctionEnd

; Whether the folder $R0 holds an install of the game: into $R0, 1 or 0.
Function IsInstall
  ${If} ${FileExists} "$R0\uninstall.exe"
  ${AndIf} ${FileExists} "$R0\devinor.exe"
    StrCpy $R0 1
  ${Else}
    StrCpy $R0 0
  ${EndIf}
FunctionEnd

; The folder is the game's own: missing, empty, this scope's install or another install of the
; game. Else $Refusal says why not.
Function CheckFolder
  StrCpy $Refusal ""
  ${If} $INSTDIR == $Previous
    Return
  ${EndIf}
  StrCpy $R0 $INSTDIR
  Call IsInstall
  ${If} $R0 == 1
    Return
  ${EndIf}
  FindFirst $R0 $R1 "$INSTDIR\*"
  ${DoWhile} $R1 != ""
    ${If} $R1 != "."
    ${AndIf} $R1 != ".."
      StrCpy $Refusal "Le dossier $INSTDIR contient déjà d'autres fichiers. Choisissez un dossier vide, par exemple $INSTDIR\${NAME}."
      ${Break}
    ${EndIf}
    FindNext $R0 $R1
  ${Loop}
  FindClose $R0
FunctionEnd

Function DirectoryLeave
  Call CheckFolder
  ${If} $Refusal != ""
    MessageBox MB_ICONEXCLAMATION $Refusal
    Abort
  ${EndIf}
FunctionEnd

; Removes the install in the folder $R0 with its own uninstaller, run in place and waited for:
; its files, including those this version no longer has, its shortcut and its entry.
Function RemoveInstall
  ${If} $AllUsers == 1
    StrCpy $R1 "/AllUsers"
  ${Else}
    StrCpy $R1 ""
  ${EndIf}
  ClearErrors
  ExecWait '"$R0\uninstall.exe" /S $R1 _?=$R0' $R2
  ${If} ${Errors}
  ${OrIf} $R2 != 0
    !insertmacro DevinorFail 4 "La version installée dans $R0 n'a pas pu être désinstallée : ${NAME} est peut-être en cours d'utilisation. Fermez le jeu, puis relancez l'installation."
  ${EndIf}
  ; Run in place, an uninstaller leaves itself.
  Delete "$R0\uninstall.exe"
  RMDir "$R0"
FunctionEnd

Section "Devinor"
  ; This scope's install, wherever it is, and any install of the game in the chosen folder.
  ${If} $Previous != ""
    StrCpy $R0 $Previous
    Call RemoveInstall
  ${EndIf}
  ${If} $INSTDIR != $Previous
    StrCpy $R0 $INSTDIR
    Call IsInstall
    ${If} $R0 == 1
      StrCpy $R0 $INSTDIR
      Call RemoveInstall
    ${EndIf}
  ${EndIf}

  !insertmacro DevinorInstallFiles
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\devinor.exe" "" "$INSTDIR\devinor.exe" 0

  !insertmacro DevinorWriteKey "DisplayName" "${NAME}"
  !insertmacro DevinorWriteKey "DisplayVersion" "${VERSION}"
  !insertmacro DevinorWriteKey "Publisher" "${PUBLISHER}"
  !insertmacro DevinorWriteKey "DisplayIcon" "$INSTDIR\devinor.exe,0"
  !insertmacro DevinorWriteKey "InstallLocation" "$INSTDIR"
  StrCpy $R0 '"$INSTDIR\uninstall.exe"'
  !insertmacro DevinorWriteKey "UninstallString" "$R0"
  !insertmacro DevinorWriteKey "QuietUninstallString" "$R0 /S"
  !insertmacro DevinorWriteNumber "NoModify" 1
  !insertmacro DevinorWriteNumber "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $R1 $R2 $R3
  !insertmacro DevinorWriteNumber "EstimatedSize" $R1
SectionEnd

Function un.onInit
  SetRegView 64
  ; The scope is the one whose entry names this folder, given /AllUsers or not.
  StrCpy $AllUsers 0
  StrCpy $Registered 0
  ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R0 == $INSTDIR
    StrCpy $AllUsers 1
    StrCpy $Registered 1
    !insertmacro DevinorRequireAdmin
  ${Else}
    ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 == $INSTDIR
      StrCpy $Registered 1
    ${EndIf}
  ${EndIf}
  !insertmacro DevinorUseScope

  ; Nothing is removed while the game runs from this folder: its files would stay behind.
  StrCpy $InUse ""
  !insertmacro DevinorCheckFiles
  ${If} $InUse != ""
    !insertmacro DevinorFail 5 "${NAME} est en cours d'utilisation ($InUse). Fermez le jeu, puis relancez la désinstallation."
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro DevinorRemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The shortcut and the entry are this install's only when the entry names its folder.
  ${If} $Registered == 1
    Delete "$SMPROGRAMS\${NAME}.lnk"
    ${If} $AllUsers == 1
      DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${Else}
      DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
  ${EndIf}
SectionEnd
