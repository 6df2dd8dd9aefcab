; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 KALIMBRA contributors

; Whether KALIMBRA is open, by the named mutexes the program holds while it
; runs (app/running_program_mark_windows.cpp): an installation for all users
; looks in the global namespace, where a program open in any session shows,
; since any of them holds the files of Program Files; one for the current
; user looks in this session's own namespace, where only this user's
; programs are. A mutex that another account holds, which this one may not
; open, is there all the same.
;
; Needs RUNNING_MUTEX (the name) and $AllUsers (installation_mode.nsh).

!define SYNCHRONIZE 0x00100000
!define ERROR_ACCESS_DENIED 5

!macro RUNNING_PROGRAM_FUNCTIONS UN

; Pushes 1 while KALIMBRA is open, else 0.
Function ${UN}IsProgramOpen
  Push $0
  Push $1
  Push $2
  StrCpy $2 "Local"
  ${IfThen} $AllUsers == 1 ${|} StrCpy $2 "Global" ${|}
  System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "$2\${RUNNING_MUTEX}") p.r0 ?e'
  Pop $1
  StrCpy $2 0
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    StrCpy $2 1
  ${ElseIf} $1 = ${ERROR_ACCESS_DENIED}
    StrCpy $2 1
  ${EndIf}
  Exch $2
  Exch
  Pop $1
  Exch
  Pop $0
FunctionEnd

; While KALIMBRA is open, asks for it to be closed, with the text on the
; stack: OK looks again, Annuler gives up, as a silent run does at once.
; Pushes 1 once it is closed, 0 when given up.
Function ${UN}WaitForProgramClosed
  Exch $0
  Push $1
  ${Do}
    Call ${UN}IsProgramOpen
    Pop $1
    ${IfThen} $1 == 0 ${|} ${Break} ${|}
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$0" /SD IDCANCEL IDOK look_again
    ${Break}
    look_again:
  ${Loop}
  IntOp $0 1 - $1
  Pop $1
  Exch $0
FunctionEnd

!macroend
