// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Where kalimbra.exe's answers to --help, --version and a refused command line
// reach the user, the program started as Windows starts it: with its streams
// redirected to files by cmd.exe and to pipes, from a console as cmd.exe
// starts it (no stream given), and from no console at all, as from a shortcut.
// KALIMBRA_PROGRAM names the program as a Windows path. The expected texts are
// those that the command line's own reader composes.
#include <windows.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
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
const Case kCases[] = {{"help", "--help"}, {"version", "--version"}, {"refused option", "--bogus"}};

// The help's last sentence on Windows, which has no manual page.
const QString kQtOptionsSentence =
    QStringLiteral("\nLes options de Qt (-platform, -style, -reverse...) sont acceptées aussi.");

CommandLineAnswer expectedAnswer(const char* argument) {
    return readCommandLine({QStringLiteral("kalimbra"), QString::fromLatin1(argument)});
}

// The program's command line with one argument, its path quoted.
QString programCommand(const char* argument) {
    return u'"' + qEnvironmentVariable("KALIMBRA_PROGRAM") + QStringLiteral("\" ") +
           QString::fromLatin1(argument);
}

class Child {
public:
    Child(const char* argument, STARTUPINFOW startup, BOOL inheritHandles, DWORD flags = 0)
        : Child(programCommand(argument), startup, inheritHandles, flags) {}
    Child(const QString& commandLine, STARTUPINFOW startup, BOOL inheritHandles, DWORD flags) {
        std::wstring command = commandLine.toStdWString();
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

QByteArray readAll(HANDLE pipe) {
    QByteArray bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        bytes.append(buffer, static_cast<qsizetype>(read));
    }
    return bytes;
}

QString windowsLineEnds(QString text) {
    return text.replace(u'\n', QStringLiteral("\r\n"));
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
    // `outputCodePage` 0 keeps the one a new console has.
    explicit OwnConsole(UINT outputCodePage = 0)
        : m_output(GetStdHandle(STD_OUTPUT_HANDLE)), m_error(GetStdHandle(STD_ERROR_HANDLE)) {
        FreeConsole();
        m_made = AllocConsole() && (outputCodePage == 0 || SetConsoleOutputCP(outputCodePage));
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

// No console for the time of a test, as a program started from a shortcut
// has; the streams it had are given back after.
class NoConsole {
public:
    NoConsole()
        : m_output(GetStdHandle(STD_OUTPUT_HANDLE)), m_error(GetStdHandle(STD_ERROR_HANDLE)) {
        FreeConsole();
    }
    ~NoConsole() {
        SetStdHandle(STD_OUTPUT_HANDLE, m_output);
        SetStdHandle(STD_ERROR_HANDLE, m_error);
    }
    NoConsole(const NoConsole&) = delete;
    NoConsole& operator=(const NoConsole&) = delete;

private:
    HANDLE m_output;
    HANDLE m_error;
};

struct Piped {
    std::optional<DWORD> exitCode;
    QByteArray output;
    QByteArray error;
};

// The program run with its standard output and error redirected to pipes, as
// a program that reads its answer runs it.
Piped runWithPipes(const char* argument, DWORD flags) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outputRead = nullptr, outputWrite = nullptr, errorRead = nullptr, errorWrite = nullptr;
    EXPECT_TRUE(CreatePipe(&outputRead, &outputWrite, &inheritable, 1 << 16));
    EXPECT_TRUE(CreatePipe(&errorRead, &errorWrite, &inheritable, 1 << 16));
    SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errorRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outputWrite;
    startup.hStdError = errorWrite;
    const Child child(argument, startup, TRUE, flags);
    CloseHandle(outputWrite);
    CloseHandle(errorWrite);
    EXPECT_TRUE(child.started());
    // The texts are small: the pipes hold them whole until the program ends.
    Piped piped{child.exitCode(), readAll(outputRead), readAll(errorRead)};
    CloseHandle(outputRead);
    CloseHandle(errorRead);
    return piped;
}

QString inCodePage(const QByteArray& bytes, UINT codePage) {
    const int size = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.constData(),
                                         static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.constData(),
                        static_cast<int>(bytes.size()), text.data(), size);
    return QString::fromStdWString(text);
}

// Who reads the pipe: a program of a console in a given output code page, or
// one with no console at all; the code page it reads the text in, and what
// "é" is in that code page. Every answer holds an "é".
struct PipeReader {
    const char* name;
    UINT consoleCodePage;
    UINT readsIn;
    const char* eAcute;
};
const PipeReader kPipeReaders[] = {
    {"a console in the OEM code page of Western Europe", 850, 850, "\x82"},
    {"a console in UTF-8", CP_UTF8, CP_UTF8, "\xC3\xA9"},
    {"a console in the ANSI code page of Western Europe", 1252, 1252, "\xE9"},
    {"no console: the ANSI code page of the French prefix", 0, 1252, "\xE9"},
};

// Started as Windows starts a GUI program from a console: not attached to it.
TEST(CommandLineAnswer, APipeTakesTheTextsInTheCodePageOfTheConsoleWithWindowsLineEnds) {
    for (const PipeReader& reader : kPipeReaders) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(reader.name) + ", " + c.name);
            std::optional<OwnConsole> console;
            std::optional<NoConsole> noConsole;
            if (reader.consoleCodePage != 0) {
                ASSERT_TRUE(console.emplace(reader.consoleCodePage).made());
            } else {
                noConsole.emplace();
                ASSERT_EQ(GetACP(), reader.readsIn);
            }
            const Piped piped = runWithPipes(c.argument, DETACHED_PROCESS);

            const CommandLineAnswer expected = expectedAnswer(c.argument);
            EXPECT_EQ(piped.exitCode, static_cast<DWORD>(expected.exitCode));
            EXPECT_EQ(inCodePage(piped.output, reader.readsIn).toStdString(),
                      windowsLineEnds(expected.standardOutput).toStdString());
            EXPECT_EQ(inCodePage(piped.error, reader.readsIn).toStdString(),
                      windowsLineEnds(expected.standardError).toStdString());
            EXPECT_TRUE((piped.output + piped.error).contains(reader.eAcute));
        }
    }
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// What cmd.exe runs for `command`, waited for: its status.
std::optional<DWORD> runInCmd(const QString& command) {
    const QString commandLine = QStringLiteral("cmd.exe /s /c \"") + command + u'"';
    const Child cmd(commandLine, STARTUPINFOW{}, FALSE, CREATE_NO_WINDOW);
    EXPECT_TRUE(cmd.started());
    return cmd.exitCode();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The text of a file in UTF-16 that starts with its byte order mark.
QString utf16Text(const QByteArray& bytes) {
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(bytes.size() % 2, 0);
    const QByteArray text = bytes.mid(2);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.constData()), text.size() / 2);
}

TEST(CommandLineAnswer, AFileTakesTheTextsInUtf16WithAByteOrderMarkAndWindowsLineEnds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir folder;
        const QString output = nativePath(folder.filePath(QStringLiteral("sortie.txt")));
        const QString error = nativePath(folder.filePath(QStringLiteral("erreurs.txt")));
        const std::optional<DWORD> code = runInCmd(
            programCommand(c.argument) + QStringLiteral(" > \"%1\" 2> \"%2\"").arg(output, error));

        const CommandLineAnswer expected = expectedAnswer(c.argument);
        EXPECT_EQ(code, static_cast<DWORD>(expected.exitCode));
        const struct {
            const QString& path;
            const QString& text;
        } files[] = {{output, expected.standardOutput}, {error, expected.standardError}};
        for (const auto& file : files) {
            SCOPED_TRACE(file.path.toStdString());
            const QByteArray bytes = fileBytes(file.path);
            if (file.text.isEmpty()) {
                EXPECT_EQ(bytes.size(), 0);
            } else {
                EXPECT_EQ(utf16Text(bytes).toStdString(), windowsLineEnds(file.text).toStdString());
            }
        }
    }
}

TEST(CommandLineAnswer, AFileThatHoldsTextIsContinuedWithoutASecondByteOrderMark) {
    const QTemporaryDir folder;
    const QString path = nativePath(folder.filePath(QStringLiteral("aide.txt")));
    const std::optional<DWORD> code =
        runInCmd(QStringLiteral("%1 > \"%3\" & %2 >> \"%3\"")
                     .arg(programCommand("--help"), programCommand("--version"), path));

    EXPECT_EQ(code, 0u);
    const QString expected =
        expectedAnswer("--help").standardOutput + expectedAnswer("--version").standardOutput;
    EXPECT_EQ(utf16Text(fileBytes(path)).toStdString(), windowsLineEnds(expected).toStdString());
}

struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    HWND window = nullptr;
};

BOOL CALLBACK findWindowOfClass(HWND window, LPARAM found) {
    auto* search = reinterpret_cast<WindowSearch*>(found);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (owner == search->processId && IsWindowVisible(window) &&
        std::wstring(className) == search->className) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

// The first visible top-level window of that class that the process shows
// within a few seconds.
HWND awaitWindow(DWORD processId, const wchar_t* className) {
    WindowSearch search{processId, className};
    for (int tries = 0; tries < 300 && search.window == nullptr; ++tries) {
        Sleep(50);
        EnumWindows(findWindowOfClass, reinterpret_cast<LPARAM>(&search));
    }
    return search.window;
}

QString windowText(HWND window) {
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, 4096);
    return QString::fromWCharArray(text);
}

// Notepad, as it opens a file: what its editing field holds.
TEST(CommandLineAnswer, NotepadReadsTheHelpWrittenToAFile) {
    const QTemporaryDir folder;
    const QString path = nativePath(folder.filePath(QStringLiteral("aide.txt")));
    ASSERT_EQ(runInCmd(programCommand("--help") + QStringLiteral(" > \"%1\"").arg(path)), 0u);

    const Child notepad(QStringLiteral("notepad.exe \"%1\"").arg(path), STARTUPINFOW{}, FALSE, 0);
    ASSERT_TRUE(notepad.started());
    const HWND window = awaitWindow(notepad.id(), L"Notepad");
    ASSERT_NE(window, nullptr);
    const HWND field = FindWindowExW(window, nullptr, L"Edit", nullptr);
    wchar_t text[4096] = {};
    SendMessageW(field, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_NE(notepad.exitCode(), std::nullopt);

    EXPECT_EQ(QString::fromWCharArray(text).toStdString(),
              windowsLineEnds(expectedAnswer("--help").standardOutput).toStdString());
}

// The box wraps its text itself: a sentence reaches it whole, on one line.
TEST(CommandLineAnswer, FromNoConsoleTheTextGoesIntoAMessageBox) {
    const NoConsole noConsole;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // As a shortcut starts a program: no console, no stream.
        STARTUPINFOW startup{};
        startup.dwFlags = STARTF_USESTDHANDLES;
        const Child child(c.argument, startup, FALSE);
        ASSERT_TRUE(child.started());
        const HWND box = awaitWindow(child.id(), L"#32770");
        ASSERT_NE(box, nullptr);

        const CommandLineAnswer expected = expectedAnswer(c.argument);
        const QString text = (expected.standardOutput + expected.standardError).trimmed();
        const QString shown = windowText(GetDlgItem(box, 0xFFFF));
        EXPECT_EQ(windowText(box).toStdString(), applicationTitle().toStdString());
        EXPECT_EQ(shown.toStdString(), text.toStdString());
        EXPECT_EQ(shown.contains(kQtOptionsSentence), text.contains(u"Utilisation"));
        EXPECT_FALSE(shown.contains(u"kalimbra(1)"));
        // The program ends when the box is closed.
        EXPECT_EQ(child.exitCode(500), std::nullopt);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(child.exitCode(), static_cast<DWORD>(expected.exitCode));
    }
}

}  // namespace
}  // namespace kalimbra
