// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// kalimbra.exe as Windows reads it: its version information, through the
// version API, and its icon, as Explorer extracts it, against the committed
// PNG sizes. KALIMBRA_PROGRAM names the program and KALIMBRA_ICONS the folder
// of the PNGs, both as Windows paths.
#include <windows.h>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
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

}  // namespace

int main(int argc, char* argv[]) {
    // QImage reads PNG files and icons with a GUI application.
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
