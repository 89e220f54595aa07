; The installer of ぽみろチェッカー for 64-bit Windows, made by the target pomiro_installer
; (windows/CMakeLists.txt) from the install tree staged in the build folder:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DFILES=installed-files.nsh
;            -DUNFILES=uninstalled-files.nsh -DOUTFILE=pomiro-checker-setup.exe installer.nsi
; FILES holds the File lines of every file of the tree, UNFILES the Delete and RMDir lines that
; take exactly those away again (windows/InstallerFiles.cmake writes both).
;
; For everyone on the machine (per-machine): the program in Program Files, a shortcut in the
; start menu of all users, an entry in "Programs and Features". Silent with /S; /D=FOLDER (the
; last argument, unquoted) chooses the folder.
;
; Where the data goes: the program keeps "データ.txt" in the folder it is started from, and a
; folder in Program Files is not for a user to write in. So the installer makes a folder
; "ぽみろチェッカー" in the Documents of the user who installs (the one who asked Windows for
; administrator rights), and the shortcut starts the program there. On a machine with one
; person's account, as most are, that is their own Documents. The uninstaller takes that folder
; away only while it is empty: the data file and anything else a user put there stay.

Unicode true
; The program is a 64-bit one, so is its installer: it sees the 64-bit Program Files and registry
; without redirection.
Target amd64-unicode
SetCompressor /SOLID /FINAL lzma
; File times in the installer would be those of the build; installed files get the time of
; installing instead, so that two builds of one tree make the same installer.
SetDateSave off
; A file that cannot be written (the program still running) may be tried again or the whole
; installation given up, but never skipped: an installation with a file missing would not run.
AllowSkipFiles off
RequestExecutionLevel admin
ManifestSupportedOS all
ManifestDPIAware true

!macro Require SYMBOL
  !ifndef ${SYMBOL}
    !error "makensis needs -D${SYMBOL} (the target pomiro_installer gives it)"
  !endif
!macroend
!insertmacro Require VERSION
!insertmacro Require FILES
!insertmacro Require UNFILES
!insertmacro Require OUTFILE

!define PRODUCT "ぽみろチェッカー"
!define PUBLISHER "ぽみろチェッカー開発チーム"
!define PROGRAM "pomiro-checker.exe"
!define UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\PomiroChecker"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION} セットアップ"
UninstallCaption "${PRODUCT} ${VERSION} アンインストール"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\PomiroChecker"
; A second installation goes where the first one went, unless the user chooses otherwise.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
VIAddVersionKey /LANG=1041 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

!include MUI2.nsh
!include LogicLib.nsh

!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; The folder the shortcut starts the program in (above).
Var DataFolder

; Program Files, the shared start menu and the machine's registry need an administrator.
!macro RequireAdministrator
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "admin"
    MessageBox MB_ICONSTOP|MB_OK "管理者の権限が必要です。管理者として実行してください。" /SD IDOK
    SetErrorLevel 740
    Quit
  ${EndIf}
!macroend

Function .onInit
  !insertmacro RequireAdministrator
FunctionEnd

Function un.onInit
  !insertmacro RequireAdministrator
FunctionEnd

; Refuse MESSAGE: says why in a box (answered by itself when silent) and in the log of the page,
; and stops with status 2.
!macro Refuse MESSAGE
  DetailPrint "${MESSAGE}"
  MessageBox MB_ICONSTOP|MB_OK "${MESSAGE}" /SD IDOK
  SetErrorLevel 2
  Abort
!macroend

Section "${PRODUCT}"
  SectionIn RO
  SetShellVarContext all

  ; A running program keeps its file closed to writing; installing over it would stop halfway.
  ${If} ${FileExists} "$INSTDIR\${PROGRAM}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${PROGRAM}" a
    ${If} ${Errors}
      !insertmacro Refuse "${PRODUCT}が起動しています。終了してから、もう一度インストールしてください。"
    ${EndIf}
    FileClose $0
  ${EndIf}

  ; The data folder, in the installing user's Documents (not the shared one), first: a folder
  ; that cannot be made stops the installation before any file is written.
  SetShellVarContext current
  StrCpy $DataFolder "$DOCUMENTS\${PRODUCT}"
  SetShellVarContext all
  ClearErrors
  CreateDirectory "$DataFolder"
  ${If} ${Errors}
    !insertmacro Refuse "フォルダー「$DataFolder」を作れません。ドキュメント フォルダーを確かめてから、もう一度インストールしてください。"
  ${EndIf}

  !include /CHARSET=UTF8 "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; CreateShortcut takes the output folder as the shortcut's working folder.
  SetOutPath "$DataFolder"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 SW_SHOWNORMAL "" \
    "毎日の習慣や出費が、1日から30年でいくらになるかを計算して保存します"
  SetOutPath "$INSTDIR"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DataFolder" "$DataFolder"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as "Programs and Features" reads it: the files of this section.
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext all

  ; A running program keeps its file; stop before anything is taken away.
  ClearErrors
  Delete "$INSTDIR\${PROGRAM}"
  ${If} ${Errors}
    !insertmacro Refuse "${PRODUCT}が起動しています。終了してから、もう一度アンインストールしてください。"
  ${EndIf}

  ; Only the files the installer put there; a data file or anything else a user left in the
  ; folder keeps it, and the folder with it.
  !include /CHARSET=UTF8 "${UNFILES}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"

  Delete "${SHORTCUT}"
  ; The data folder goes only when empty (RMDir without /r).
  ReadRegStr $DataFolder HKLM "${UNINSTALL_KEY}" "DataFolder"
  ${If} $DataFolder != ""
    RMDir "$DataFolder"
  ${EndIf}
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
