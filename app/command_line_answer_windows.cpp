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

bool isFile(HANDLE handle) {
    return GetFileType(handle) == FILE_TYPE_DISK;
}

// A stream that the console of the program that started this one serves: one
// not given goes to it, and a pipe is written in its code page.
bool needsParentConsole(HANDLE handle) {
    return handle == nullptr || (!isConsole(handle) && !isFile(handle));
}

void writeBytes(HANDLE handle, const void* bytes, qsizetype size) {
    DWORD written = 0;
    WriteFile(handle, bytes, static_cast<DWORD>(size), &written, nullptr);
}

// A new or empty file starts with the byte order mark; one that already holds
// text, as ">>" gives it, is continued.
void writeToFile(HANDLE file, const QString& text) {
    LARGE_INTEGER size{};
    const bool empty = GetFileSizeEx(file, &size) && size.QuadPart == 0;
    const QString utf16 = empty ? QChar(QChar::ByteOrderMark) + text : text;
    writeBytes(file, utf16.utf16(), utf16.size() * qsizetype(sizeof(char16_t)));
}

// The console's output code page is what the program reading the pipe takes
// it in: cmd's findstr and more, and PowerShell, which also decodes what it
// redirects to a file that way. With no console, the reader is no console
// program and reads it as the system's ANSI code page.
UINT pipeCodePage() {
    const UINT console = GetConsoleOutputCP();
    return console != 0 ? console : CP_ACP;
}

void writeToPipe(HANDLE pipe, const QString& text) {
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    const UINT codePage = pipeCodePage();
    const int size = WideCharToMultiByte(codePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(codePage, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    writeBytes(pipe, bytes.constData(), bytes.size());
}

// A console takes the text as it is, whatever its code page; a file or a pipe
// takes it with Windows' line ends.
void write(HANDLE handle, const QString& text) {
    if (isConsole(handle)) {
        DWORD written = 0;
        WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    QString windowsText = text;
    windowsText.replace(u'\n', QStringLiteral("\r\n"));
    if (isFile(handle)) {
        writeToFile(handle, windowsText);
    } else {
        writeToPipe(handle, windowsText);
    }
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
    if (needsParentConsole(output) || needsParentConsole(error)) {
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

// Windows has no manual page, and the notes installed with the program are
// about its faces and its licence: the help ends with Qt's options that work
// there (-display is the X server's).
const char* helpEnding() {
    return "Les options de Qt (-platform, -style, -reverse...) sont acceptées aussi.\n";
}

}  // namespace kalimbra
