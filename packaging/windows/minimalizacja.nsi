; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the Windows program (NSIS 3, scripts/windows-instalator.sh):
; the program with qt.conf and Qt's Polish translation into one folder under
; Program Files, a Start-menu entry with the icon, an uninstaller and its
; entry among the installed programs. gnuplot is not included: the user puts
; it into wgnuplot\ beside the program (README).
;
;   makensis -DWERSJA=1.0.0 -DPLIKI=<installed tree> -DWYJSCIE=<setup.exe> minimalizacja.nsi

Unicode true
; A 64-bit installer: the 32-bit one does not run where only 64-bit Windows
; programs can (a wine64 prefix), and the program is 64-bit anyway.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

!define NAZWA "Minimalizacja"
!define KLUCZ_ODINSTALOWANIA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Minimalizacja"

Name "${NAZWA} ${WERSJA}"
OutFile "${WYJSCIE}"
InstallDir "$PROGRAMFILES64\${NAZWA}"
InstallDirRegKey HKLM "Software\${NAZWA}" "Katalog"
RequestExecutionLevel admin

VIProductVersion "${WERSJA}.0"
VIAddVersionKey /LANG=1045 "ProductName" "${NAZWA}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Minimalizacja"
VIAddVersionKey /LANG=1045 "FileVersion" "${WERSJA}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${WERSJA}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "GNU GPL 3 lub nowsza"

!define MUI_ICON "${PLIKI}\minimalizacja.ico"
!define MUI_UNICON "${PLIKI}\minimalizacja.ico"
!insertmacro MUI_PAGE_LICENSE "${PLIKI}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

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

  ; The program starts in its own folder, so that wgnuplot\ beside it is found.
  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\${NAZWA}.lnk" "$INSTDIR\minimalizacja.exe" "" \
    "$INSTDIR\minimalizacja.ico" 0

  WriteRegStr HKLM "Software\${NAZWA}" "Katalog" "$INSTDIR"
  WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "DisplayName" "${NAZWA}"
  WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "DisplayVersion" "${WERSJA}"
  WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "Publisher" "Zespół Minimalizacji"
  WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "DisplayIcon" "$INSTDIR\minimalizacja.ico"
  WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
  WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
  WriteRegDWORD HKLM "${KLUCZ_ODINSTALOWANIA}" "NoModify" 1
  WriteRegDWORD HKLM "${KLUCZ_ODINSTALOWANIA}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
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
  DeleteRegKey HKLM "${KLUCZ_ODINSTALOWANIA}"
  DeleteRegKey HKLM "Software\${NAZWA}"
SectionEnd
