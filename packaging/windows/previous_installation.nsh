; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 KALIMBRA contributors

; An installation already there, of any version, is replaced: its own
; uninstaller takes its files, its shortcut and its Add/Remove Programs entry
; away first, so that nothing of it stays beside the new one (a file the new
; version no longer has, a second entry). It runs from a copy in the
; installer's temporary folder, as it would from Add/Remove Programs, but
; waited for (_?=), so that the installer reads its status.
;
; Needs UNINSTALL_KEY, UNINSTALLER_NAME and the exit statuses of the template.

; Replaces the installation in the folder on the stack, if there is one; the
; installer stops when its uninstaller fails.
Function RemovePreviousInstallation
  Exch $0
  Push $1
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER_NAME}"
    DetailPrint "Désinstallation de la version présente dans $0"
    InitPluginsDir
    ClearErrors
    CopyFiles /SILENT "$0\${UNINSTALLER_NAME}" "$PLUGINSDIR\previous-uninstaller.exe"
    ExecWait '"$PLUGINSDIR\previous-uninstaller.exe" /S _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
      MessageBox MB_OK|MB_ICONSTOP "La version de KALIMBRA installée dans $0 n'a pas pu être désinstallée." /SD IDOK
      SetErrorLevel ${EXIT_FAILED}
      Abort
    ${EndIf}
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; The installations this one replaces: the one of its mode, and for all
; users the current user's own one too.
Function RemovePreviousInstallations
  ${If} $AllUsers == 1
    Push $AllUsersLocation
    Call RemovePreviousInstallation
  ${EndIf}
  Push $CurrentUserLocation
  Call RemovePreviousInstallation
FunctionEnd
