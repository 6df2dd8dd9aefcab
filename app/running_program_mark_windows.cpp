// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The same name twice: in the session's own namespace, which an installation
// for the current user looks in, since only this session's programs can hold
// that user's files; and in the global one, which an installation for all
// users looks in, since a program open in any session (another user's, fast
// user switching, remote desktop) holds the files of Program Files. Creating a
// mutex in the global namespace needs no privilege.
//
// The handles are never closed: Windows closes them when the process ends,
// however it ends, and the mutexes go with the last of them. A name that
// another account created first, with rights that keep this one out, leaves
// this program unmarked there; the installer finds that mutex all the same.
#include <windows.h>

#include <initializer_list>

#include "app/running_program_mark.h"

namespace kalimbra {

void markProgramRunning() {
    for (const wchar_t* name :
         {L"Local\\" KALIMBRA_RUNNING_MUTEX, L"Global\\" KALIMBRA_RUNNING_MUTEX}) {
        CreateMutexW(nullptr, FALSE, name);
    }
}

}  // namespace kalimbra
