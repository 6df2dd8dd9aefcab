// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A Windows program of the installer's suite: what the windows of the
// session show, control by control, and a click on one of them, through the
// Windows API, as an assistive tool sees them.
//
//     window_controls list
//         the visible top-level windows as JSON: [{"handle": ..., "title": ...,
//         "controls": [{"class": ..., "text": ..., "enabled": ...,
//         "checked": ...}]}],
//         texts as shown: without their mnemonics' ampersand, lines joined
//         by a blank, without trailing blanks
//     window_controls click TITLE TEXT
//         clicks the visible, enabled control showing TEXT in an enabled
//         window TITLE, as the mouse does (BM_CLICK); status 1 when there is
//         none
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::wstring textOf(HWND window) {
    wchar_t text[4096] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    // "&Suivant" shows "Suivant"; "&&" an ampersand.
    std::wstring shown;
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        if (*c == L'&' && c[1] != L'\0') {
            ++c;
        }
        shown += *c == L'\r' || *c == L'\n' ? L' ' : *c;
    }
    const auto end = shown.find_last_not_of(L' ');
    return shown.substr(0, end == std::wstring::npos ? 0 : end + 1);
}

std::wstring classOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, std::size(name));
    return name;
}

std::vector<HWND> visibleWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) {
            if (IsWindowVisible(window)) {
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> visibleControls(HWND window) {
    std::vector<HWND> controls;
    EnumChildWindows(
        window,
        [](HWND control, LPARAM found) {
            if (IsWindowVisible(control)) {
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(control);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    return controls;
}

std::string json(const std::wstring& text) {
    std::string utf8(
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    utf8.pop_back();
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
            continue;
        }
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

int list() {
    std::string out = "[";
    for (const HWND window : visibleWindows()) {
        out += (out.size() > 1 ? ",\n" : "") + std::string("{\"handle\": ") +
               std::to_string(reinterpret_cast<std::uintptr_t>(window)) +
               ", \"title\": " + json(textOf(window)) + ", \"controls\": [";
        const char* separator = "";
        for (const HWND control : visibleControls(window)) {
            DWORD_PTR state = 0;
            SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
            const bool checked = state == BST_CHECKED;
            out += separator + std::string("{\"class\": ") + json(classOf(control)) +
                   ", \"text\": " + json(textOf(control)) +
                   ", \"enabled\": " + (IsWindowEnabled(control) ? "true" : "false") +
                   ", \"checked\": " + (checked ? "true" : "false") + "}";
            separator = ", ";
        }
        out += "]}";
    }
    out += "]\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written,
              nullptr);
    return 0;
}

int click(const wchar_t* title, const wchar_t* text) {
    for (const HWND window : visibleWindows()) {
        // A window under a modal one (a message box) takes no click.
        if (!IsWindowEnabled(window) || textOf(window) != title) {
            continue;
        }
        for (const HWND control : visibleControls(window)) {
            if (IsWindowEnabled(control) && textOf(control) == text) {
                PostMessageW(control, BM_CLICK, 0, 0);
                return 0;
            }
        }
    }
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc == 2 && std::wcscmp(argv[1], L"list") == 0) {
        return list();
    }
    if (argc == 4 && std::wcscmp(argv[1], L"click") == 0) {
        return click(argv[2], argv[3]);
    }
    std::fputws(L"usage: window_controls list | click TITLE TEXT\n", stderr);
    return 125;
}
