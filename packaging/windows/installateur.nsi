; The French installer of Zapelo for Windows: the game for every account of the
; computer in Program Files\Zapelo, its records in C:\ProgramData\Zapelo\bilans
; (writable by the computer's users), Start-menu entries, and an uninstaller that
; keeps the pupils' records and says where they are.
; Built by scripts/windows/construit.sh:
; makensis -INPUTCHARSET UTF8 "-XTarget amd64-unicode" -DVERSION=x.y.z -DSOURCE=<portable folder>
;     -DSORTIE=<installer.exe> installateur.nsi
Unicode true
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"

Name "Zapelo"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\Zapelo"
RequestExecutionLevel admin
BrandingText "Zapelo ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "Zapelo"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Zapelo"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Équipe Zapelo, GPL 3 ou ultérieure"

; The setting beside the program that names the records folder.
!define REGLAGE "zapelo.conf"
!define DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zapelo"
; The group of the computer's users, by its number: its name changes with the
; language of Windows ("Utilisateurs", "Users").
!define UTILISATEURS "*S-1-5-32-545"

!define MUI_ICON "${SOURCE}\ressources\zapelo.ico"
!define MUI_UNICON "${SOURCE}\ressources\zapelo.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zapelo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Lancer Zapelo"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LISEZMOI.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Lire le mode d'emploi (LISEZMOI.txt)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENCE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "French"

Var Bilans

; $Bilans: where the records are, as the game finds them: the settings' last
; "bilans=" line, else the folder the installer makes. Once for the installer, once
; for the uninstaller.
!macro LitBilans UN
Function ${UN}LitBilans
    StrCpy $Bilans "$APPDATA\Zapelo\bilans"
    ClearErrors
    FileOpen $1 "$INSTDIR\${REGLAGE}" r
    ${IfThen} ${Errors} ${|} Return ${|}
    ${Do}
        ClearErrors
        FileRead $1 $2
        ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
        ${Do}
            StrCpy $3 $2 1 -1
            ${If} $3 != "$\r"
            ${AndIf} $3 != "$\n"
                ${ExitDo}
            ${EndIf}
            StrCpy $2 $2 -1
        ${Loop}
        StrCpy $3 $2 7
        ${If} $3 == "bilans="
        ${AndIf} $2 != "bilans="
            StrCpy $Bilans $2 "" 7
        ${EndIf}
    ${Loop}
    FileClose $1
FunctionEnd
!macroend
!insertmacro LitBilans ""
!insertmacro LitBilans "un."

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Zapelo demande une version 64 bits de Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Zapelo" SecZapelo
    SectionIn RO
    SetOutPath "$INSTDIR"
    File "${SOURCE}\zapelo.exe"
    File "${SOURCE}\zapelo-bilans.exe"
    File "${SOURCE}\zapelo-classe.exe"
    File "${SOURCE}\zapelo-suivi.exe"
    File "${SOURCE}\LICENCE.txt"
    File "${SOURCE}\LICENCES-TIERCES.txt"
    File "${SOURCE}\LISEZMOI.txt"
    SetOutPath "$INSTDIR\ressources"
    File /r "${SOURCE}\ressources\*.*"
    SetOutPath "$INSTDIR\traductions"
    File /r "${SOURCE}\traductions\*.*"

    ; Program Files is not writable by pupils: the records go to ProgramData,
    ; which every user of the computer may write to. A folder already there (a
    ; reinstallation) keeps its records.
    StrCpy $Bilans "$APPDATA\Zapelo\bilans"
    CreateDirectory "$Bilans"
    nsExec::ExecToLog '"$SYSDIR\icacls.exe" "$APPDATA\Zapelo\bilans" /grant ${UTILISATEURS}:(OI)(CI)M'
    Pop $0
    ${If} $0 != 0
        DetailPrint "Droits du dossier des fiches non réglés (icacls : $0)."
    ${EndIf}
    ; A setting a teacher changed (a share of the school's server) is kept.
    ${IfNot} ${FileExists} "$INSTDIR\${REGLAGE}"
        FileOpen $1 "$INSTDIR\${REGLAGE}" w
        FileWrite $1 "bilans=$Bilans$\r$\n"
        FileClose $1
    ${EndIf}
    ; The Start menu opens the folder the setting names, a teacher's share included.
    Call LitBilans

    SetOutPath "$INSTDIR"
    CreateDirectory "$SMPROGRAMS\Zapelo"
    CreateShortcut "$SMPROGRAMS\Zapelo\Zapelo.lnk" "$INSTDIR\zapelo.exe" "" "$INSTDIR\zapelo.exe" 0
    CreateShortcut "$SMPROGRAMS\Zapelo\Suivi de la classe.lnk" "$INSTDIR\zapelo-suivi.exe" "" \
        "$INSTDIR\zapelo-suivi.exe" 0
    CreateShortcut "$SMPROGRAMS\Zapelo\Progrès de la classe.lnk" "$SYSDIR\cmd.exe" \
        '/k ""$INSTDIR\zapelo-bilans.exe""' "$INSTDIR\zapelo-bilans.exe" 0
    CreateShortcut "$SMPROGRAMS\Zapelo\Fiches des élèves.lnk" "$Bilans"
    CreateShortcut "$SMPROGRAMS\Zapelo\Mode d'emploi.lnk" "$INSTDIR\LISEZMOI.txt"
    CreateShortcut "$SMPROGRAMS\Zapelo\Désinstaller Zapelo.lnk" "$INSTDIR\desinstaller.exe"

    WriteUninstaller "$INSTDIR\desinstaller.exe"
    WriteRegStr HKLM "${DESINSTALLATION}" "DisplayName" "Zapelo"
    WriteRegStr HKLM "${DESINSTALLATION}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${DESINSTALLATION}" "Publisher" "Équipe Zapelo"
    WriteRegStr HKLM "${DESINSTALLATION}" "DisplayIcon" "$INSTDIR\zapelo.exe"
    WriteRegStr HKLM "${DESINSTALLATION}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${DESINSTALLATION}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
    WriteRegStr HKLM "${DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
    WriteRegDWORD HKLM "${DESINSTALLATION}" "NoModify" 1
    WriteRegDWORD HKLM "${DESINSTALLATION}" "NoRepair" 1
SectionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Uninstall"
    Call un.LitBilans

    ; Only what the installer laid down: a bilans\ beside the program (a copy used
    ; as a portable folder before) stays, and with it the folder.
    Delete "$INSTDIR\zapelo.exe"
    Delete "$INSTDIR\zapelo-bilans.exe"
    Delete "$INSTDIR\zapelo-classe.exe"
    Delete "$INSTDIR\zapelo-suivi.exe"
    Delete "$INSTDIR\LICENCE.txt"
    Delete "$INSTDIR\LICENCES-TIERCES.txt"
    Delete "$INSTDIR\LISEZMOI.txt"
    Delete "$INSTDIR\${REGLAGE}"
    RMDir /r "$INSTDIR\ressources"
    RMDir /r "$INSTDIR\traductions"
    Delete "$INSTDIR\desinstaller.exe"
    RMDir "$INSTDIR"
    RMDir /r "$SMPROGRAMS\Zapelo"
    DeleteRegKey HKLM "${DESINSTALLATION}"

    DetailPrint "Les fiches des élèves sont gardées dans $Bilans."
    MessageBox MB_ICONINFORMATION "Zapelo est désinstallé.$\r$\n$\r$\nLes fiches des élèves sont \
        gardées dans le dossier :$\r$\n$Bilans$\r$\n$\r$\nSupprimez-le vous-même quand vous \
        n'en aurez plus besoin." /SD IDOK
SectionEnd
