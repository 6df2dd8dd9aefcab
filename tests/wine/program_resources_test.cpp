// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// kalimbra.exe as Windows reads it: its version information, through the
// version API; its icon, as Explorer extracts it, against the committed PNG
// sizes; its application manifest, as the activation context Windows makes of
// it to start the program. KALIMBRA_PROGRAM names the program and
// KALIMBRA_ICONS the folder of the PNGs, both as Windows paths.
#include <windows.h>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "kalimbra_version.h"

namespace {

std::wstring environment(const char* name) {
    return qEnvironmentVariable(name).toStdWString();
}

class VersionInformation {
public:
    explicit VersionInformation(const std::wstring& program) {
        const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
        m_data.resize(size);
        m_read = size > 0 && GetFileVersionInfoW(program.c_str(), 0, size, m_data.data());
    }

    bool read() const { return m_read; }

    // The value at `path`; nothing when there is none.
    template <typename Value>
    const Value* value(const std::wstring& path) const {
        void* found = nullptr;
        UINT length = 0;
        if (!m_read || !VerQueryValueW(m_data.data(), path.c_str(), &found, &length) ||
            length == 0) {
            return nullptr;
        }
        return static_cast<const Value*>(found);
    }

private:
    std::vector<char> m_data;
    bool m_read = false;
};

TEST(ProgramResources, VersionInformationIsTheProjectsInFrench) {
    const VersionInformation information(environment("KALIMBRA_PROGRAM"));
    ASSERT_TRUE(information.read());

    const auto* fixed = information.value<VS_FIXEDFILEINFO>(L"\\");
    ASSERT_NE(fixed, nullptr);
    const QStringList version = QStringLiteral(KALIMBRA_VERSION).split(u'.');
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), version.value(0).toUInt());
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), version.value(1).toUInt());
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    // French (France), Unicode
    const auto* translation = information.value<WORD[2]>(L"\\VarFileInfo\\Translation");
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ((*translation)[0], 0x040C);
    EXPECT_EQ((*translation)[1], 1200);

    struct Case {
        const wchar_t* name;
        std::wstring expected;
    };
    const std::wstring version_text = QStringLiteral(KALIMBRA_VERSION).toStdWString();
    const Case cases[] = {
        {L"ProductName", L"KALIMBRA"},
        {L"FileDescription", L"Calcul du poids idéal"},
        {L"FileVersion", version_text},
        {L"ProductVersion", version_text},
        {L"OriginalFilename", L"kalimbra.exe"},
        {L"CompanyName", L"Dr Claire Fontaine"},
        {L"LegalCopyright", L"© 2026 KALIMBRA contributors, GNU GPL version 3 ou ultérieure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.name).toStdString());
        const wchar_t* text =
            information.value<wchar_t>(std::wstring(L"\\StringFileInfo\\040C04B0\\") + c.name);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::wstring(text), c.expected);
    }
}

// The icon Windows draws at a size, as a Qt image.
QImage iconAt(HMODULE program, int size) {
    const auto icon = static_cast<HICON>(
        LoadImageW(program, L"IDI_ICON1", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (icon == nullptr) {
        return {};
    }
    const QImage image = QImage::fromHICON(icon);
    DestroyIcon(icon);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of a channel between two images of one size. Windows
// draws an icon with its colours multiplied by their opacity, so that the
// colours of a translucent pixel come back rounded.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

TEST(ProgramResources, TheIconIsTheProjectsAtEverySize) {
    const std::wstring program = environment("KALIMBRA_PROGRAM");
    // One icon, the one Explorer and the Start menu show.
    EXPECT_EQ(ExtractIconExW(program.c_str(), -1, nullptr, nullptr, 0), 1u);

    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage drawn = iconAt(module, size);
        const QImage committed = QImage(QString::fromStdWString(environment("KALIMBRA_ICONS")) +
                                        QStringLiteral("/kalimbra-%1.png").arg(size))
                                     .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(committed.isNull());
        ASSERT_EQ(drawn.size(), committed.size());
        EXPECT_LE(largestDifference(drawn, committed), 1);
    }
    FreeLibrary(module);
}

// The activation context Windows makes of the program's manifest when it
// starts it; none when Windows refuses the manifest.
class ProgramActivationContext {
public:
    explicit ProgramActivationContext(const std::wstring& program) {
        ACTCTXW context{};
        context.cbSize = sizeof(context);
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = program.c_str();
        context.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
        m_handle = CreateActCtxW(&context);
    }
    ~ProgramActivationContext() {
        if (made()) {
            ReleaseActCtx(m_handle);
        }
    }
    ProgramActivationContext(const ProgramActivationContext&) = delete;
    ProgramActivationContext& operator=(const ProgramActivationContext&) = delete;

    bool made() const { return m_handle != INVALID_HANDLE_VALUE; }

    // One class of information about the context, or about one assembly of it.
    std::vector<char> information(ACTIVATION_CONTEXT_INFO_CLASS kind, DWORD assembly = 0) const {
        DWORD* const index = assembly == 0 ? nullptr : &assembly;
        SIZE_T size = 0;
        QueryActCtxW(0, m_handle, index, kind, nullptr, 0, &size);
        std::vector<char> data(size);
        if (size == 0 || !QueryActCtxW(0, m_handle, index, kind, data.data(), size, nullptr)) {
            return {};
        }
        return data;
    }

    // The value of a setting of windowsSettings; nothing when it is not set.
    std::optional<std::wstring> setting(const wchar_t* space, const wchar_t* name) const {
        std::wstring value(64, L'\0');
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, m_handle, space, name, value.data(), value.size(), &written)) {
            return std::nullopt;
        }
        value.resize(written > 0 ? written - 1 : 0);
        return value;
    }

    // The identities of the assemblies the program depends on, as Windows
    // resolved them, the program's own first.
    std::vector<std::wstring> assemblies() const {
        const std::vector<char> context = information(ActivationContextDetailedInformation);
        if (context.empty()) {
            return {};
        }
        const DWORD count =
            reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(context.data())
                ->ulAssemblyCount;
        std::vector<std::wstring> identities;
        for (DWORD index = 1; index <= count; ++index) {
            const std::vector<char> assembly =
                information(AssemblyDetailedInformationInActivationContext, index);
            if (!assembly.empty()) {
                identities.emplace_back(
                    reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(
                        assembly.data())
                        ->lpAssemblyEncodedAssemblyIdentity);
            }
        }
        return identities;
    }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

BOOL CALLBACK addName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    reinterpret_cast<std::vector<ULONG_PTR>*>(names)->push_back(reinterpret_cast<ULONG_PTR>(name));
    return TRUE;
}

TEST(ProgramManifest, IsTheOneManifestWindowsStartsTheProgramWith) {
    const std::wstring program = environment("KALIMBRA_PROGRAM");
    const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    std::vector<ULONG_PTR> names;
    EnumResourceNamesW(module, RT_MANIFEST, addName, reinterpret_cast<LONG_PTR>(&names));
    FreeLibrary(module);
    EXPECT_EQ(names, std::vector<ULONG_PTR>{1});

    EXPECT_TRUE(ProgramActivationContext(program).made()) << "Windows refuses the manifest";
}

TEST(ProgramManifest, RunsAsTheUserWhoStartsIt) {
    const ProgramActivationContext context(environment("KALIMBRA_PROGRAM"));
    ASSERT_TRUE(context.made());
    const std::vector<char> data = context.information(RunlevelInformationInActivationContext);
    ASSERT_EQ(data.size(), sizeof(ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION));
    const auto* level =
        reinterpret_cast<const ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION*>(data.data());
    EXPECT_EQ(level->RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level->UiAccess, 0u);
}

// An element of the compatibility information as Windows 10 lays it out, with
// the highest version tested; MinGW-w64's headers have the older layout.
struct CompatibilityElement {
    GUID id;
    ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
    ULONGLONG maxVersionTested;
};

std::vector<CompatibilityElement> compatibilityElements(const std::vector<char>& data) {
    DWORD count = 0;
    if (data.size() < sizeof(count)) {
        return {};
    }
    std::memcpy(&count, data.data(), sizeof(count));
    // The elements follow the count at their own alignment.
    const std::size_t first = alignof(CompatibilityElement);
    if (data.size() != first + count * sizeof(CompatibilityElement)) {
        return {};
    }
    std::vector<CompatibilityElement> elements(count);
    std::memcpy(elements.data(), data.data() + first, count * sizeof(CompatibilityElement));
    return elements;
}

TEST(ProgramManifest, SupportsWindows10And11) {
    const ProgramActivationContext context(environment("KALIMBRA_PROGRAM"));
    ASSERT_TRUE(context.made());
    const std::vector<CompatibilityElement> elements =
        compatibilityElements(context.information(CompatibilityInformationInActivationContext));
    // Windows 10 and 11 share one identifier.
    constexpr GUID kWindows10 = {
        0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}};
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].type, ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS);
    EXPECT_TRUE(IsEqualGUID(elements[0].id, kWindows10));
}

TEST(ProgramManifest, DeclaresTheDpiAwarenessQtSetsAndLongPaths) {
    const ProgramActivationContext context(environment("KALIMBRA_PROGRAM"));
    ASSERT_TRUE(context.made());
    constexpr const wchar_t* k2005 = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
    constexpr const wchar_t* k2016 = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";
    struct Case {
        const wchar_t* space;
        const wchar_t* name;
        const wchar_t* expected;
    };
    const Case cases[] = {
        // what Qt asks for, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
        {k2016, L"dpiAwareness", L"PerMonitorV2"},
        // Windows 10 before 1607: per monitor
        {k2005, L"dpiAware", L"true/pm"},
        {k2016, L"longPathAware", L"true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.name).toStdString());
        EXPECT_EQ(context.setting(c.space, c.name), std::wstring(c.expected));
    }
}

TEST(ProgramManifest, BringsVersion6OfTheCommonControls) {
    const ProgramActivationContext context(environment("KALIMBRA_PROGRAM"));
    ASSERT_TRUE(context.made());
    const std::vector<std::wstring> assemblies = context.assemblies();
    const auto commonControls =
        std::find_if(assemblies.begin(), assemblies.end(), [](const std::wstring& identity) {
            return identity.starts_with(L"Microsoft.Windows.Common-Controls,");
        });
    ASSERT_NE(commonControls, assemblies.end());
    EXPECT_NE(commonControls->find(L"version=\"6."), std::wstring::npos)
        << QString::fromStdWString(*commonControls).toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
    // QImage reads PNG files and icons with a GUI application.
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
