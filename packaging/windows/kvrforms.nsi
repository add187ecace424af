; The KVR Forms installer: the program's folder as scripts/windows-build lays
; it out, a Start menu entry, .kvf batch files opening in the program, an
; entry in the installed programs list and an uninstaller.
;   makensis -DVERSION=2.0 -DFILES=build-windows -DOUTFILE=setup.exe kvrforms.nsi
; FILES holds install-files.nsh and uninstall-files.nsh, the lists of files.
Unicode true
; wine64 and 64-bit Windows run the 64-bit stub; the program is 64-bit too.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT "KVR Forms"
!define BATCH_TYPE "KVRForms.Batch"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KVRForms"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\kvrforms.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "KVR Forms"
  SetShellVarContext all
  !include "${FILES}/install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\kvrforms.exe"

  WriteRegStr HKLM "Software\Classes\.kvf" "" "${BATCH_TYPE}"
  WriteRegStr HKLM "Software\Classes\${BATCH_TYPE}" "" "KVR Forms Batch"
  WriteRegStr HKLM "Software\Classes\${BATCH_TYPE}\DefaultIcon" "" "$INSTDIR\kvrforms.exe,0"
  WriteRegStr HKLM "Software\Classes\${BATCH_TYPE}\shell\open\command" "" \
    '"$INSTDIR\kvrforms.exe" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kvrforms.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; SHCNE_ASSOCCHANGED: Explorer shows the new file type at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !include "${FILES}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  ; .kvf is left alone where another program has taken it since.
  ReadRegStr $0 HKLM "Software\Classes\.kvf" ""
  StrCmp $0 "${BATCH_TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.kvf"
  DeleteRegKey HKLM "Software\Classes\${BATCH_TYPE}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
