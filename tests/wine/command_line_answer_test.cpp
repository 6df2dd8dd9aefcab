// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Where kalimbra.exe's answers to --version and to a refused command line
// reach the user, the program started as Windows starts it: with its streams
// redirected to pipes, from a console as cmd.exe starts it (no stream given),
// and from no console at all, as from a shortcut. KALIMBRA_PROGRAM names the
// program as a Windows path. The expected texts are those that the command
// line's own reader composes.
#include <windows.h>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "components/application_title.h"

namespace kalimbra {
namespace {

constexpr DWORD kTimeoutMs = 30000;

struct Case {
    const char* name;
    const char* argument;
};
const Case kCases[] = {{"version", "--version"}, {"refused option", "--bogus"}};

CommandLineAnswer expectedAnswer(const char* argument) {
    return readCommandLine({QStringLiteral("kalimbra"), QString::fromLatin1(argument)});
}

class Child {
public:
    Child(const char* argument, STARTUPINFOW startup, BOOL inheritHandles, DWORD flags = 0) {
        std::wstring command = L"\"" + qEnvironmentVariable("KALIMBRA_PROGRAM").toStdWString() +
                               L"\" " + QString::fromLatin1(argument).toStdWString();
        startup.cb = sizeof(startup);
        m_started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, inheritHandles, flags,
                                   nullptr, nullptr, &startup, &m_process);
    }
    ~Child() {
        if (m_started) {
            CloseHandle(m_process.hThread);
            CloseHandle(m_process.hProcess);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return m_started; }
    DWORD id() const { return m_process.dwProcessId; }

    // The exit status, once the program has ended.
    std::optional<DWORD> exitCode(DWORD timeoutMs = kTimeoutMs) const {
        DWORD code = 0;
        if (WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(m_process.hProcess, &code)) {
            return std::nullopt;
        }
        return code;
    }

private:
    PROCESS_INFORMATION m_process{};
    bool m_started = false;
};

QString readAll(HANDLE pipe) {
    QByteArray bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        bytes.append(buffer, static_cast<qsizetype>(read));
    }
    return QString::fromUtf8(bytes);
}

QString windowsLineEnds(QString text) {
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

TEST(CommandLineAnswer, RedirectedStreamsGetTheTextsInUtf8WithWindowsLineEnds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE outputRead = nullptr, outputWrite = nullptr, errorRead = nullptr,
               errorWrite = nullptr;
        ASSERT_TRUE(CreatePipe(&outputRead, &outputWrite, &inheritable, 1 << 16));
        ASSERT_TRUE(CreatePipe(&errorRead, &errorWrite, &inheritable, 1 << 16));
        SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(errorRead, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = outputWrite;
        startup.hStdError = errorWrite;
        const Child child(c.argument, startup, TRUE);
        CloseHandle(outputWrite);
        CloseHandle(errorWrite);
        ASSERT_TRUE(child.started());
        // The texts are small: the pipes hold them whole until the program ends.
        const std::optional<DWORD> code = child.exitCode();
        const QString output = readAll(outputRead);
        const QString error = readAll(errorRead);
        CloseHandle(outputRead);
        CloseHandle(errorRead);

        const CommandLineAnswer expected = expectedAnswer(c.argument);
        EXPECT_EQ(code, static_cast<DWORD>(expected.exitCode));
        EXPECT_EQ(output.toStdString(), windowsLineEnds(expected.standardOutput).toStdString());
        EXPECT_EQ(error.toStdString(), windowsLineEnds(expected.standardError).toStdString());
    }
}

// The lines of this process's console, trailing blanks and empty lines left out.
QString consoleText() {
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(console, &info);
    QStringList lines;
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, row.data(), info.dwSize.X, {0, y}, &read);
        lines.append(QString::fromWCharArray(row.data(), static_cast<qsizetype>(read)));
    }
    CloseHandle(console);
    for (QString& line : lines) {
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines.join(u'\n');
}

// A console of this process's own for the time of a test, as a command prompt
// window has; the streams it had are given back after.
class OwnConsole {
public:
    OwnConsole()
        : m_output(GetStdHandle(STD_OUTPUT_HANDLE)), m_error(GetStdHandle(STD_ERROR_HANDLE)) {
        FreeConsole();
        m_made = AllocConsole();
        // Wide enough that no line of the texts wraps.
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        SetConsoleScreenBufferSize(console, {160, 300});
        CloseHandle(console);
    }
    ~OwnConsole() {
        FreeConsole();
        SetStdHandle(STD_OUTPUT_HANDLE, m_output);
        SetStdHandle(STD_ERROR_HANDLE, m_error);
    }
    OwnConsole(const OwnConsole&) = delete;
    OwnConsole& operator=(const OwnConsole&) = delete;

    bool made() const { return m_made; }

private:
    HANDLE m_output;
    HANDLE m_error;
    bool m_made = false;
};

// Started from a console with no stream given, as cmd.exe starts a program.
// Windows attaches no GUI program to the console it was started from; Wine
// attaches it unless told not to: both ways are tried, the first as Windows
// does it.
TEST(CommandLineAnswer, FromAConsoleTheTextsGoToItOnALineOfTheirOwn) {
    const struct {
        const char* name;
        DWORD flags;
    } starts[] = {{"not attached", DETACHED_PROCESS}, {"attached", 0}};
    for (const auto& start : starts) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(start.name) + ", " + c.name);
            const OwnConsole console;
            ASSERT_TRUE(console.made());
            const Child child(c.argument, STARTUPINFOW{}, TRUE, start.flags);
            ASSERT_TRUE(child.started());
            const std::optional<DWORD> code = child.exitCode();

            const CommandLineAnswer expected = expectedAnswer(c.argument);
            EXPECT_EQ(code, static_cast<DWORD>(expected.exitCode));
            const QString shown = (expected.standardOutput + expected.standardError).trimmed();
            EXPECT_EQ(consoleText().toStdString(), (u'\n' + shown).toStdString());
        }
    }
}

struct Box {
    HWND window = nullptr;
    DWORD processId = 0;
};

BOOL CALLBACK findBox(HWND window, LPARAM found) {
    auto* box = reinterpret_cast<Box*>(found);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (owner == box->processId && IsWindowVisible(window) &&
        std::wstring(className) == L"#32770") {
        box->window = window;
        return FALSE;
    }
    return TRUE;
}

QString windowText(HWND window) {
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, 4096);
    return QString::fromWCharArray(text);
}

TEST(CommandLineAnswer, FromNoConsoleTheTextGoesIntoAMessageBox) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    FreeConsole();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // As a shortcut starts a program: no console, no stream.
        STARTUPINFOW startup{};
        startup.dwFlags = STARTF_USESTDHANDLES;
        const Child child(c.argument, startup, FALSE);
        ASSERT_TRUE(child.started());
        Box box{nullptr, child.id()};
        for (int tries = 0; tries < 300 && box.window == nullptr; ++tries) {
            Sleep(50);
            EnumWindows(findBox, reinterpret_cast<LPARAM>(&box));
        }
        ASSERT_NE(box.window, nullptr);

        const CommandLineAnswer expected = expectedAnswer(c.argument);
        const QString text = (expected.standardOutput + expected.standardError).trimmed();
        EXPECT_EQ(windowText(box.window).toStdString(), applicationTitle().toStdString());
        EXPECT_EQ(windowText(GetDlgItem(box.window, 0xFFFF)).toStdString(), text.toStdString());
        // The program ends when the box is closed.
        EXPECT_EQ(child.exitCode(500), std::nullopt);
        PostMessageW(box.window, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(child.exitCode(), static_cast<DWORD>(expected.exitCode));
    }
    SetStdHandle(STD_OUTPUT_HANDLE, output);
    SetStdHandle(STD_ERROR_HANDLE, error);
}

}  // namespace
}  // namespace kalimbra
