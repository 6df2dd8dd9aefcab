// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Started from cmd.exe, which does not wait for a GUI program, the texts
// appear after the prompt that follows the command: on a console they start
// on a line of their own.
#include <windows.h>

#include <QByteArray>
#include <QString>

#include "app/command_line.h"
#include "app/command_line_answer.h"
#include "components/application_title.h"

namespace kalimbra {

namespace {

// The stream's handle when the program was given a usable one.
HANDLE givenStream(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    return GetFileType(handle) == FILE_TYPE_UNKNOWN ? nullptr : handle;
}

// The console of the program that started this one, when it has one.
HANDLE parentConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return nullptr;
    }
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    return console == INVALID_HANDLE_VALUE ? nullptr : console;
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// A console takes the text in UTF-16, whatever its code page; a file or a
// pipe takes it in UTF-8 with Windows' line ends.
void write(HANDLE handle, const QString& text) {
    DWORD written = 0;
    if (isConsole(handle)) {
        WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    QString windowsText = text;
    windowsText.replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray bytes = windowsText.toUtf8();
    WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void showInABox(const QString& text, UINT icon) {
    const QString caption = applicationTitle();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.trimmed().utf16()),
                reinterpret_cast<const wchar_t*>(caption.utf16()), MB_OK | icon);
}

}  // namespace

void showCommandLineAnswer(const CommandLineAnswer& answer) {
    HANDLE output = givenStream(STD_OUTPUT_HANDLE);
    HANDLE error = givenStream(STD_ERROR_HANDLE);
    if (output == nullptr || error == nullptr) {
        if (const HANDLE console = parentConsole()) {
            output = output != nullptr ? output : console;
            error = error != nullptr ? error : console;
        }
    }
    const struct {
        const QString& text;
        HANDLE handle;
        UINT icon;
    } streams[] = {{answer.standardOutput, output, MB_ICONINFORMATION},
                   {answer.standardError, error, MB_ICONERROR}};
    bool onALineOfTheirOwn = false;
    for (const auto& stream : streams) {
        if (stream.text.isEmpty()) {
            continue;
        }
        if (stream.handle == nullptr) {
            showInABox(stream.text, stream.icon);
            continue;
        }
        if (!onALineOfTheirOwn && isConsole(stream.handle)) {
            write(stream.handle, QStringLiteral("\n"));
            onALineOfTheirOwn = true;
        }
        write(stream.handle, stream.text);
    }
}

}  // namespace kalimbra
