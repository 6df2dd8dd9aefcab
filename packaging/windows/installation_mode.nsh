; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 KALIMBRA contributors

; Whom an installation is for: every user of the computer (Program Files, the
; computer's registry, the Start menu of all users; administrator rights), or
; the current user only (their own programs folder, registry and Start menu;
; no rights). The command line chooses (/AllUsers, /CurrentUser), else the
; page, which offers first the mode of the installation already there, else
; the widest one the account may make.
;
; An installation for all users replaces the current user's own one. One for
; the current user is refused while KALIMBRA is installed for all users:
; only an administrator may replace that one, and both would show in the
; user's Start menu under the same name.
;
; The uninstaller takes the mode of the installation whose folder it is in.
;
; Needs UNINSTALL_KEY, INSTALL_FOLDER and the exit statuses of the template.

!define FOLDERID_UserProgramFiles {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB}

Var AllUsers            ; 1 for all users, 0 for the current user
Var IsAdministrator     ; 1 when the account has administrator rights
Var AllUsersLocation    ; the folder of the installation for all users, or ""
Var CurrentUserLocation ; the folder of the current user's installation, or ""
Var ModeGiven           ; 1 when the command line chose the mode
Var FolderGiven         ; the folder that /D= named, or ""
Var AllUsersButton
Var CurrentUserButton

!macro INSTALLATION_STATE_FUNCTION UN
Function ${UN}ReadInstallationState
  UserInfo::GetAccountType
  Pop $0
  StrCpy $IsAdministrator 0
  ${IfThen} $0 == "Admin" ${|} StrCpy $IsAdministrator 1 ${|}
  ReadRegStr $AllUsersLocation HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $CurrentUserLocation HKCU "${UNINSTALL_KEY}" "InstallLocation"
FunctionEnd
!macroend
!insertmacro INSTALLATION_STATE_FUNCTION ""
!insertmacro INSTALLATION_STATE_FUNCTION "un."

; From .onInit: the mode and the folder, or the end of the installer with a
; message when the mode asked for cannot be.
Function ChooseInstallationMode
  Call ReadInstallationState
  StrCpy $FolderGiven $INSTDIR
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    StrCpy $ModeGiven 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CurrentUser" $R1
  ${IfNot} ${Errors}
    ${If} $ModeGiven == 1
      MessageBox MB_OK|MB_ICONSTOP "/AllUsers et /CurrentUser s'excluent : choisissez l'un des deux." /SD IDOK
      SetErrorLevel ${EXIT_FAILED}
      Quit
    ${EndIf}
    StrCpy $AllUsers 0
    StrCpy $ModeGiven 1
  ${EndIf}
  ${If} $ModeGiven != 1
    StrCpy $ModeGiven 0
    Call DefaultInstallationMode
  ${EndIf}
  Call CheckInstallationMode
  Call ApplyInstallationMode
FunctionEnd

; The installation already there decides; else the widest the account may make.
Function DefaultInstallationMode
  ${If} $AllUsersLocation != ""
    StrCpy $AllUsers 1
  ${ElseIf} $CurrentUserLocation != ""
    StrCpy $AllUsers 0
  ${Else}
    StrCpy $AllUsers $IsAdministrator
  ${EndIf}
FunctionEnd

Function CheckInstallationMode
  ${If} $AllUsers == 1
  ${AndIf} $IsAdministrator != 1
    ${If} $AllUsersLocation != ""
      MessageBox MB_OK|MB_ICONSTOP "KALIMBRA est installé pour tous les utilisateurs de cet ordinateur : seul un compte administrateur peut le remplacer." /SD IDOK
    ${Else}
      MessageBox MB_OK|MB_ICONSTOP "L'installation pour tous les utilisateurs demande les droits d'administrateur, que votre compte n'a pas." /SD IDOK
    ${EndIf}
    SetErrorLevel ${EXIT_NO_RIGHTS}
    Quit
  ${EndIf}
  ${If} $AllUsers == 0
  ${AndIf} $AllUsersLocation != ""
    MessageBox MB_OK|MB_ICONSTOP "KALIMBRA est déjà installé pour tous les utilisateurs de cet ordinateur : installez cette version pour tous les utilisateurs, elle le remplacera." /SD IDOK
    SetErrorLevel ${EXIT_INSTALLED_FOR_ALL}
    Quit
  ${EndIf}
FunctionEnd

; The shell folders and the registry of the mode, and its folder: the one /D=
; named, else that of the installation there, else the mode's own.
Function ApplyInstallationMode
  ${If} $AllUsers == 1
    SetShellVarContext all
    StrCpy $INSTDIR $AllUsersLocation
    ${IfThen} $INSTDIR == "" ${|} StrCpy $INSTDIR "$PROGRAMFILES64\${INSTALL_FOLDER}" ${|}
  ${Else}
    SetShellVarContext current
    StrCpy $INSTDIR $CurrentUserLocation
    ${If} $INSTDIR == ""
      GetKnownFolderPath $INSTDIR ${FOLDERID_UserProgramFiles}
      ${IfThen} $INSTDIR == "" ${|} StrCpy $INSTDIR "$LOCALAPPDATA\Programs" ${|}
      StrCpy $INSTDIR "$INSTDIR\${INSTALL_FOLDER}"
    ${EndIf}
  ${EndIf}
  ${IfThen} $FolderGiven != "" ${|} StrCpy $INSTDIR $FolderGiven ${|}
FunctionEnd

; The page, unless the command line chose. A mode the account cannot take is
; shown but cannot be chosen, and says why.
Function InstallationModePage
  ${IfThen} $ModeGiven == 1 ${|} Abort ${|}
  !insertmacro MUI_HEADER_TEXT "Type d'installation" "Choisissez qui utilisera KALIMBRA sur cet ordinateur."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateRadioButton} 0 0 100% 12u "Pour &tous les utilisateurs de cet ordinateur"
  Pop $AllUsersButton
  ${NSD_CreateLabel} 12u 13u -12u 18u "Dans Program Files. Demande les droits d'administrateur."
  Pop $0
  ${NSD_CreateRadioButton} 0 40u 100% 12u "Pour &moi seulement"
  Pop $CurrentUserButton
  ${NSD_CreateLabel} 12u 53u -12u 18u "Dans votre dossier personnel. Ne demande aucun droit particulier."
  Pop $0
  ${If} $IsAdministrator != 1
    EnableWindow $AllUsersButton 0
    ${NSD_CreateLabel} 0 90u 100% 24u "Votre compte n'a pas les droits d'administrateur : KALIMBRA ne peut être installé que pour vous."
    Pop $0
  ${ElseIf} $AllUsersLocation != ""
    EnableWindow $CurrentUserButton 0
    ${NSD_CreateLabel} 0 90u 100% 24u "KALIMBRA est déjà installé pour tous les utilisateurs : cette version le remplacera pour tous."
    Pop $0
  ${EndIf}
  ${If} $AllUsers == 1
    ${NSD_Check} $AllUsersButton
  ${Else}
    ${NSD_Check} $CurrentUserButton
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function InstallationModePageLeave
  ${NSD_GetState} $AllUsersButton $0
  StrCpy $AllUsers 0
  ${IfThen} $0 == ${BST_CHECKED} ${|} StrCpy $AllUsers 1 ${|}
  Call ApplyInstallationMode
FunctionEnd

; From un.onInit: the mode of the installation in whose folder the
; uninstaller is, or the end with a message when the account may not remove it.
Function un.FindInstallationMode
  Call un.ReadInstallationState
  ${If} $AllUsersLocation != ""
  ${AndIf} $AllUsersLocation == $INSTDIR
    StrCpy $AllUsers 1
    SetShellVarContext all
  ${Else}
    StrCpy $AllUsers 0
    SetShellVarContext current
  ${EndIf}
  ${If} $AllUsers == 1
  ${AndIf} $IsAdministrator != 1
    MessageBox MB_OK|MB_ICONSTOP "KALIMBRA est installé pour tous les utilisateurs de cet ordinateur : seul un compte administrateur peut le désinstaller." /SD IDOK
    SetErrorLevel ${EXIT_NO_RIGHTS}
    Quit
  ${EndIf}
FunctionEnd
