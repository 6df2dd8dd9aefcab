// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A Windows program of the installer's suite: runs a command line exactly as
// given, as a program of Windows starts another (an uninstall command read
// from the registry, word for word), waits for it and ends with its status.
//
//     run_command [--standard-user] COMMAND-LINE
//
// --standard-user: with the rights of an account that is no administrator,
// the Administrators group of this one's token kept for denying only, as in
// a standard account's token (Wine's own account is an administrator's).
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

HANDLE standardUserToken() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, &token)) {
        return nullptr;
    }
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                             0, 0, 0, 0, 0, 0, &administrators);
    SID_AND_ATTRIBUTES denyOnly{administrators, 0};
    HANDLE restricted = nullptr;
    CreateRestrictedToken(token, 0, 1, &denyOnly, 0, nullptr, 0, nullptr, &restricted);
    FreeSid(administrators);
    CloseHandle(token);
    return restricted;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const bool standardUser = argc == 3 && std::wcscmp(argv[1], L"--standard-user") == 0;
    if (argc != 2 && !standardUser) {
        std::fputws(L"usage: run_command [--standard-user] COMMAND-LINE\n", stderr);
        return 125;
    }
    std::wstring commandLine = argv[argc - 1];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    BOOL started = FALSE;
    if (standardUser) {
        const HANDLE token = standardUserToken();
        started = token != nullptr &&
                  CreateProcessAsUserW(token, nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                                       0, nullptr, nullptr, &startup, &process);
    } else {
        started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &process);
    }
    if (!started) {
        std::fwprintf(stderr, L"run_command: cannot start %ls (error %lu)\n", commandLine.c_str(),
                      GetLastError());
        return 126;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}
