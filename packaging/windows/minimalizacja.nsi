; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the Windows program (NSIS 3, scripts/windows-instalator.sh):
; the program with qt.conf and Qt's Polish translation into one folder, a
; Start-menu entry with the icon, an uninstaller and its entry among the
; installed programs. gnuplot is not included: the user puts it into
; wgnuplot\ beside the program (README).
;
; Two ways to install, chosen on a page of their own or on the command line:
;   for the current user (the default): no administrator rights, into
;     %LOCALAPPDATA%\Programs\Minimalizacja, the user's Start menu and the
;     user's list of installed programs (HKCU); switch /CURRENTUSER;
;   for all users: into Program Files, the common Start menu and HKLM;
;     switch /ALLUSERS. It needs administrator rights: the installer runs
;     without them, and when the choice is made without them it starts
;     itself again asking for them (Windows' elevation prompt); silent
;     (/S /ALLUSERS) without them it ends with exit code 740
;     (ERROR_ELEVATION_REQUIRED) and installs nothing.
; /S installs without questions, /D=folder (last) installs elsewhere. The
; uninstaller knows which way it was installed (its switch in the
; uninstall entry, else where its folder is); /S uninstalls silently.
;
;   makensis -DWERSJA=1.0.0 -DPLIKI=<installed tree> -DWYJSCIE=<setup.exe> minimalizacja.nsi

Unicode true
; A 64-bit installer: the 32-bit one does not run where only 64-bit Windows
; programs can (a wine64 prefix), and the program is 64-bit anyway.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "nsDialogs.nsh"

!define NAZWA "Minimalizacja"
!define KLUCZ_ODINSTALOWANIA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Minimalizacja"
!define KLUCZ_PROGRAMU "Software\${NAZWA}"
; The exercise files (.minim): their type, opened by the program, with its icon.
!define KLASA_PLIKU "Minimalizacja.Zadanie"
; FOLDERID_UserProgramFiles
!define PROGRAMY_UZYTKOWNIKA "{5CD7AEE2-2219-4A67-B85D-6C9CE15660CB}"

Name "${NAZWA} ${WERSJA}"
OutFile "${WYJSCIE}"
; Elevation only when installing for all users, asked for then.
RequestExecutionLevel user

VIProductVersion "${WERSJA}.0"
VIAddVersionKey /LANG=1045 "ProductName" "${NAZWA}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Minimalizacja"
VIAddVersionKey /LANG=1045 "FileVersion" "${WERSJA}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${WERSJA}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "GNU GPL 3 lub nowsza"

; "1" for all users, "" for the current user.
Var WszyscyUzytkownicy
; "1" when the command line chose the way, so the page is not shown.
Var TrybZWierszaPolecen
Var KatalogZWierszaPolecen
Var PrzyciskDlaMnie
Var PrzyciskDlaWszystkich

!define MUI_ICON "${PLIKI}\minimalizacja.ico"
!define MUI_UNICON "${PLIKI}\minimalizacja.ico"
!insertmacro MUI_PAGE_LICENSE "${PLIKI}\LICENSE.txt"
Page custom StronaTrybu StronaTrybuKoniec
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; Sets the shell folders, the registry root and the default folder for the
; way chosen; a folder given with /D or changed on the folder page stays.
!macro UstawTryb UN
Function ${UN}UstawTryb
  ${If} $WszyscyUzytkownicy == "1"
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  !if "${UN}" == ""
    ${If} $KatalogZWierszaPolecen == ""
      ${If} $WszyscyUzytkownicy == "1"
        ReadRegStr $INSTDIR HKLM "${KLUCZ_PROGRAMU}" "Katalog"
        ${If} $INSTDIR == ""
          StrCpy $INSTDIR "$PROGRAMFILES64\${NAZWA}"
        ${EndIf}
      ${Else}
        ReadRegStr $INSTDIR HKCU "${KLUCZ_PROGRAMU}" "Katalog"
        ${If} $INSTDIR == ""
          GetKnownFolderPath $INSTDIR ${PROGRAMY_UZYTKOWNIKA}
          ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs"
          ${EndIf}
          StrCpy $INSTDIR "$INSTDIR\${NAZWA}"
        ${EndIf}
      ${EndIf}
    ${EndIf}
  !endif
FunctionEnd
!macroend
!insertmacro UstawTryb ""
!insertmacro UstawTryb "un."

; For all users without administrator rights: this program again, asking
; for them (interactive), or exit code 740 (silent). Returns only when it
; may go on here.
!macro Podniesienie UN PROGRAM
Function ${UN}Podniesienie
  ${If} $WszyscyUzytkownicy != "1"
    Return
  ${EndIf}
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    Return
  ${EndIf}
  ${If} ${Silent}
    SetErrorLevel 740
    Quit
  ${EndIf}
  ClearErrors
  ExecShell "runas" "${PROGRAM}" "/ALLUSERS"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Instalacja dla wszystkich użytkowników wymaga uprawnień administratora."
    SetErrorLevel 740
  ${EndIf}
  Quit
FunctionEnd
!macroend
!insertmacro Podniesienie "" "$EXEPATH"
!insertmacro Podniesienie "un." "$INSTDIR\odinstaluj.exe"

Function .onInit
  SetRegView 64
  ; /D= sets $INSTDIR before this runs.
  StrCpy $KatalogZWierszaPolecen $INSTDIR
  StrCpy $WszyscyUzytkownicy ""
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $WszyscyUzytkownicy "1"
    StrCpy $TrybZWierszaPolecen "1"
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CURRENTUSER" $R1
  ${IfNot} ${Errors}
    StrCpy $WszyscyUzytkownicy ""
    StrCpy $TrybZWierszaPolecen "1"
  ${EndIf}
  ClearErrors
  Call Podniesienie
  Call UstawTryb
FunctionEnd

Function StronaTrybu
  ${If} $TrybZWierszaPolecen == "1"
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Sposób instalacji" "Dla kogo zainstalować program ${NAZWA}?"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "Instalacja tylko dla siebie nie wymaga uprawnień administratora."
  Pop $0
  ${NSD_CreateRadioButton} 10u 30u -10u 12u "Tylko dla mnie (w moim profilu)"
  Pop $PrzyciskDlaMnie
  ${NSD_CreateRadioButton} 10u 48u -10u 12u \
    "Dla wszystkich użytkowników tego komputera (wymaga uprawnień administratora)"
  Pop $PrzyciskDlaWszystkich
  ${If} $WszyscyUzytkownicy == "1"
    ${NSD_Check} $PrzyciskDlaWszystkich
  ${Else}
    ${NSD_Check} $PrzyciskDlaMnie
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function StronaTrybuKoniec
  ${NSD_GetState} $PrzyciskDlaWszystkich $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $WszyscyUzytkownicy "1"
  ${Else}
    StrCpy $WszyscyUzytkownicy ""
  ${EndIf}
  Call Podniesienie
  Call UstawTryb
FunctionEnd

Section "Minimalizacja"
  SetRegView 64
  SetOutPath "$INSTDIR"
  File "${PLIKI}\minimalizacja.exe"
  File "${PLIKI}\qt.conf"
  File "${PLIKI}\minimalizacja.ico"
  File "${PLIKI}\LICENSE.txt"
  SetOutPath "$INSTDIR\translations"
  File /nonfatal "${PLIKI}\translations\qtbase_pl.qm"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\odinstaluj.exe"

  ; The shortcut's working folder (NSIS takes $OUTDIR) is the user's own,
  ; not the program's: a file named without a folder is not looked for in
  ; Program Files. wgnuplot\ beside the program is found all the same. For
  ; all users the folder of whoever starts it, which Windows expands.
  ${If} $WszyscyUzytkownicy == "1"
    StrCpy $OUTDIR "%USERPROFILE%"
  ${Else}
    StrCpy $OUTDIR "$PROFILE"
  ${EndIf}
  CreateShortcut "$SMPROGRAMS\${NAZWA}.lnk" "$INSTDIR\minimalizacja.exe" "" \
    "$INSTDIR\minimalizacja.ico" 0
  SetOutPath "$INSTDIR"

  ; .minim for the user or for all (SHCTX follows SetShellVarContext), then
  ; the shell told that the associations changed.
  WriteRegStr SHCTX "Software\Classes\.minim" "" "${KLASA_PLIKU}"
  WriteRegStr SHCTX "Software\Classes\.minim" "Content Type" "application/x-minimalizacja"
  WriteRegStr SHCTX "Software\Classes\${KLASA_PLIKU}" "" "Zadanie minimalizacji"
  WriteRegStr SHCTX "Software\Classes\${KLASA_PLIKU}\DefaultIcon" "" "$INSTDIR\minimalizacja.ico"
  WriteRegStr SHCTX "Software\Classes\${KLASA_PLIKU}\shell\open\command" "" \
    '"$INSTDIR\minimalizacja.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ${If} $WszyscyUzytkownicy == "1"
    StrCpy $2 "/ALLUSERS"
    WriteRegStr HKLM "${KLUCZ_PROGRAMU}" "Katalog" "$INSTDIR"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "DisplayName" "${NAZWA}"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "DisplayVersion" "${WERSJA}"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "Publisher" "Zespół Minimalizacji"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "DisplayIcon" "$INSTDIR\minimalizacja.ico"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "UninstallString" '"$INSTDIR\odinstaluj.exe" /ALLUSERS'
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /ALLUSERS /S'
    WriteRegDWORD HKLM "${KLUCZ_ODINSTALOWANIA}" "NoModify" 1
    WriteRegDWORD HKLM "${KLUCZ_ODINSTALOWANIA}" "NoRepair" 1
  ${Else}
    WriteRegStr HKCU "${KLUCZ_PROGRAMU}" "Katalog" "$INSTDIR"
    WriteRegStr HKCU "${KLUCZ_ODINSTALOWANIA}" "DisplayName" "${NAZWA}"
    WriteRegStr HKCU "${KLUCZ_ODINSTALOWANIA}" "DisplayVersion" "${WERSJA}"
    WriteRegStr HKCU "${KLUCZ_ODINSTALOWANIA}" "Publisher" "Zespół Minimalizacji"
    WriteRegStr HKCU "${KLUCZ_ODINSTALOWANIA}" "DisplayIcon" "$INSTDIR\minimalizacja.ico"
    WriteRegStr HKCU "${KLUCZ_ODINSTALOWANIA}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${KLUCZ_ODINSTALOWANIA}" "UninstallString" '"$INSTDIR\odinstaluj.exe" /CURRENTUSER'
    WriteRegStr HKCU "${KLUCZ_ODINSTALOWANIA}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /CURRENTUSER /S'
    WriteRegDWORD HKCU "${KLUCZ_ODINSTALOWANIA}" "NoModify" 1
    WriteRegDWORD HKCU "${KLUCZ_ODINSTALOWANIA}" "NoRepair" 1
  ${EndIf}
SectionEnd

Function un.onInit
  SetRegView 64
  ; Installed for all users when the common entry names this folder.
  ReadRegStr $0 HKLM "${KLUCZ_PROGRAMU}" "Katalog"
  ${If} $0 == $INSTDIR
    StrCpy $WszyscyUzytkownicy "1"
  ${Else}
    StrCpy $WszyscyUzytkownicy ""
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $WszyscyUzytkownicy "1"
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CURRENTUSER" $R1
  ${IfNot} ${Errors}
    StrCpy $WszyscyUzytkownicy ""
  ${EndIf}
  ClearErrors
  Call un.Podniesienie
  Call un.UstawTryb
FunctionEnd

Section "Uninstall"
  SetRegView 64
  Delete "$SMPROGRAMS\${NAZWA}.lnk"
  Delete "$INSTDIR\minimalizacja.exe"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\minimalizacja.ico"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\translations\qtbase_pl.qm"
  RMDir "$INSTDIR\translations"
  Delete "$INSTDIR\odinstaluj.exe"
  ; A wgnuplot\ the user added stays, and with it the folder.
  RMDir "$INSTDIR"
  ; The file type, and .minim where it is still this program's.
  DeleteRegKey SHCTX "Software\Classes\${KLASA_PLIKU}"
  ReadRegStr $0 SHCTX "Software\Classes\.minim" ""
  ${If} $0 == "${KLASA_PLIKU}"
    DeleteRegKey SHCTX "Software\Classes\.minim"
  ${EndIf}
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  ${If} $WszyscyUzytkownicy == "1"
    DeleteRegKey HKLM "${KLUCZ_ODINSTALOWANIA}"
    DeleteRegValue HKLM "${KLUCZ_PROGRAMU}" "Katalog"
    DeleteRegKey /ifempty HKLM "${KLUCZ_PROGRAMU}"
  ${Else}
    DeleteRegKey HKCU "${KLUCZ_ODINSTALOWANIA}"
    DeleteRegValue HKCU "${KLUCZ_PROGRAMU}" "Katalog"
    DeleteRegKey /ifempty HKCU "${KLUCZ_PROGRAMU}"
  ${EndIf}
SectionEnd
