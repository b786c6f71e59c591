; The French installer of Zapelo for Windows: the game for every account of the
; computer in Program Files\Zapelo, its records in C:\ProgramData\Zapelo\bilans
; (writable by the computer's users), Start-menu entries, and an uninstaller that
; keeps the pupils' records and says where they are.
; For school IT, silent and set from its command line:
;   zapelo-x.y.z-installation.exe /S /BILANS=\\serveur\classe\bilans /D=C:\Ecole\Zapelo
; /BILANS= names the records folder in zapelo.conf (in UTF-8, as the game reads it).
; Built by scripts/windows/construit.sh:
; makensis -INPUTCHARSET UTF8 "-XTarget amd64-unicode" -DVERSION=x.y.z -DSOURCE=<portable folder>
;     -DSORTIE=<installer.exe> installateur.nsi
Unicode true
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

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
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\guide-enseignant.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Lire le guide de l'enseignant"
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
; The records folder of the command line's /BILANS=, empty without it.
Var BilansDemande

; $R1, the next line of the open file $R0 without its end, read as the game reads the
; settings: UTF-8 (a byte-order mark skipped), else Windows-1252. $R7 is "fin" once
; the file has no more line. Lines longer than settings hold are cut.
!macro LitLigne UN
Function ${UN}LitLigne
    System::Alloc 4100
    Pop $R3
    StrCpy $R4 0
    StrCpy $R7 ""
    ${Do}
        ClearErrors
        FileReadByte $R0 $R5
        ${If} ${Errors}
            ${IfThen} $R4 = 0 ${|} StrCpy $R7 "fin" ${|}
            ${ExitDo}
        ${EndIf}
        ${IfThen} $R5 = 10 ${|} ${ExitDo} ${|}
        ${If} $R5 <> 13
        ${AndIf} $R4 < 4096
            IntPtrOp $R6 $R3 + $R4
            System::Call "*$R6(&i1 R5)"
            IntOp $R4 $R4 + 1
        ${EndIf}
    ${Loop}
    IntPtrOp $R6 $R3 + $R4
    System::Call "*$R6(&i1 0)"
    StrCpy $R6 $R3
    ${If} $R4 >= 3
        System::Call "*$R3(&i1 .R8, &i1 .R9, &i1 .R5)"
        IntOp $R8 $R8 & 0xFF
        IntOp $R9 $R9 & 0xFF
        IntOp $R5 $R5 & 0xFF
        ${If} $R8 = 0xEF
        ${AndIf} $R9 = 0xBB
        ${AndIf} $R5 = 0xBF
            IntPtrOp $R6 $R3 + 3
        ${EndIf}
    ${EndIf}
    ; MB_ERR_INVALID_CHARS: bytes that are not UTF-8 are Windows-1252.
    System::Call "kernel32::MultiByteToWideChar(i 65001, i 8, p R6, i -1, w .R1, i ${NSIS_MAX_STRLEN}) i .R5"
    ${If} $R5 = 0
        System::Call "kernel32::MultiByteToWideChar(i 1252, i 0, p R6, i -1, w .R1, i ${NSIS_MAX_STRLEN}) i .R5"
    ${EndIf}
    System::Free $R3
FunctionEnd
!macroend
!insertmacro LitLigne ""
!insertmacro LitLigne "un."

; $Bilans: where the records are, as the game finds them: the settings' last
; "bilans=" line, else the folder the installer makes. Once for the installer, once
; for the uninstaller.
!macro LitBilans UN
Function ${UN}LitBilans
    StrCpy $Bilans "$APPDATA\Zapelo\bilans"
    ClearErrors
    FileOpen $R0 "$INSTDIR\${REGLAGE}" r
    ${IfThen} ${Errors} ${|} Return ${|}
    ${Do}
        Call ${UN}LitLigne
        ${IfThen} $R7 == "fin" ${|} ${ExitDo} ${|}
        StrCpy $R2 $R1 7
        ${If} $R2 == "bilans="
        ${AndIf} $R1 != "bilans="
            StrCpy $Bilans $R1 "" 7
        ${EndIf}
    ${Loop}
    FileClose $R0
FunctionEnd
!macroend
!insertmacro LitBilans ""
!insertmacro LitBilans "un."

; Appends the line $R1 to the open file $R0 in UTF-8, with CR LF.
Function EcritLigne
    StrCpy $R1 "$R1$\r$\n"
    System::Call "kernel32::WideCharToMultiByte(i 65001, i 0, w R1, i -1, p 0, i 0, p 0, p 0) i .R2"
    ${IfThen} $R2 <= 1 ${|} Return ${|}
    System::Alloc $R2
    Pop $R3
    System::Call "kernel32::WideCharToMultiByte(i 65001, i 0, w R1, i -1, p R3, i R2, p 0, p 0) i .R2"
    ; Without the closing zero.
    IntOp $R2 $R2 - 1
    StrCpy $R4 0
    ${DoWhile} $R4 < $R2
        IntPtrOp $R5 $R3 + $R4
        System::Call "*$R5(&i1 .R6)"
        IntOp $R6 $R6 & 0xFF
        FileWriteByte $R0 $R6
        IntOp $R4 $R4 + 1
    ${Loop}
    System::Free $R3
FunctionEnd

; The setting "bilans=$R1" at the end of zapelo.conf, made if missing: the last line
; of a key counts, so the teacher's other settings stay as they are.
Function EcritBilans
    ClearErrors
    FileOpen $R0 "$INSTDIR\${REGLAGE}" a
    ${IfThen} ${Errors} ${|} Return ${|}
    FileSeek $R0 0 END $R2
    ; After a last line without its end, the setting starts a line of its own.
    ${If} $R2 > 0
        StrCpy $R1 "$\r$\nbilans=$R1"
    ${Else}
        StrCpy $R1 "bilans=$R1"
    ${EndIf}
    Call EcritLigne
    FileClose $R0
FunctionEnd

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Zapelo demande une version 64 bits de Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
    ; The process's own command line: NSIS cuts its copy at /D=, which takes the rest of
    ; the line, and IT scripts write /BILANS= anywhere.
    System::Call "kernel32::GetCommandLineW() w .R0"
    ClearErrors
    ${GetOptions} $R0 "/BILANS=" $BilansDemande
    ${IfThen} ${Errors} ${|} StrCpy $BilansDemande "" ${|}
    ; A /BILANS= after /D= is not part of the install folder (NSIS has already made
    ; its slash and colon into a folder's).
    StrLen $R1 $INSTDIR
    StrCpy $R2 0
    ${DoWhile} $R2 < $R1
        StrCpy $R3 $INSTDIR 8 $R2
        StrCpy $R4 $INSTDIR 9 $R2
        ${If} $R3 == " BILANS="
        ${OrIf} $R4 == " /BILANS="
        ${OrIf} $R4 == " \BILANS="
            StrCpy $INSTDIR $INSTDIR $R2
            ${ExitDo}
        ${EndIf}
        IntOp $R2 $R2 + 1
    ${Loop}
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
    File "${SOURCE}\guide-enseignant.html"
    SetOutPath "$INSTDIR\ressources"
    File /r "${SOURCE}\ressources\*.*"
    SetOutPath "$INSTDIR\traductions"
    File /r "${SOURCE}\traductions\*.*"

    ; The command line's records folder (a share of the school's server, often),
    ; made if it can be; its rights are the school's.
    ${If} $BilansDemande != ""
        CreateDirectory "$BilansDemande"
        StrCpy $R1 $BilansDemande
        Call EcritBilans
    ${Else}
        ; Program Files is not writable by pupils: the records go to ProgramData,
        ; which every user of the computer may write to. A folder already there (a
        ; reinstallation) keeps its records.
        CreateDirectory "$APPDATA\Zapelo\bilans"
        nsExec::ExecToLog '"$SYSDIR\icacls.exe" "$APPDATA\Zapelo\bilans" /grant ${UTILISATEURS}:(OI)(CI)M'
        Pop $0
        ${If} $0 != 0
            DetailPrint "Droits du dossier des fiches non réglés (icacls : $0)."
        ${EndIf}
        ; A setting a teacher changed (a share of the school's server) is kept.
        ${IfNot} ${FileExists} "$INSTDIR\${REGLAGE}"
            StrCpy $R1 "$APPDATA\Zapelo\bilans"
            Call EcritBilans
        ${EndIf}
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
    CreateShortcut "$SMPROGRAMS\Zapelo\Guide de l'enseignant.lnk" "$INSTDIR\guide-enseignant.html"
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
    Delete "$INSTDIR\guide-enseignant.html"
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
