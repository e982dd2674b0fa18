; Quarnex's installer for Windows: for the current user alone, without
; administrator rights, into %LOCALAPPDATA%\Programs\Quarnex, with a Start
; menu entry and an uninstaller (also listed under Apps). The uninstaller
; removes exactly the files it installed, and the folder only when nothing
; else is left in it; the player's folder, %APPDATA%\Quarnex, stays.
; makensis -DVERSION=V -DSTAGE=FOLDER -DOUTFILE=SETUP.EXE installer.nsi
Unicode true
; 64-bit, as the game is (and Wine runs it without a 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
Name "Quarnex ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Quarnex"
InstallDirRegKey HKCU "Software\Quarnex" "InstallFolder"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarnex"

!include "MUI2.nsh"
!define MUI_ICON "${NSISDIR}\Contrib\Graphics\Icons\modern-install.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!macro InstalledFiles DO
  ${DO} "quarnex.exe"
  ${DO} "QUARNEX.PIC"
  ${DO} "QUARNEX.HLX"
  ${DO} "README.txt"
  ${DO} "FONT-LICENSE.txt"
!macroend

!macro InstallOne NAME
  File "${STAGE}\${NAME}"
!macroend
!macro RemoveOne NAME
  Delete "$INSTDIR\${NAME}"
!macroend

Section "Quarnex"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro InstalledFiles "!insertmacro InstallOne"
  !if /FileExists "${STAGE}\LICENSE"
    File "${STAGE}\LICENSE"
  !endif
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quarnex.lnk" "$INSTDIR\quarnex.exe"
  WriteRegStr HKCU "Software\Quarnex" "InstallFolder" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quarnex"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quarnex developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quarnex.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !insertmacro InstalledFiles "!insertmacro RemoveOne"
  !if /FileExists "${STAGE}\LICENSE"
    Delete "$INSTDIR\LICENSE"
  !endif
  Delete "$INSTDIR\uninstall.exe"
  ; Only an empty folder: whatever the player put there stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quarnex.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Quarnex"
SectionEnd
