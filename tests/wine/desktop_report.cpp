// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Writes what a Windows program aware of the display's scaling, as Qt's are,
// finds of its desktop to the standard output in UTF-8, one fact a line:
//   family NAME                  each font family, in order
//   font-smoothing ON TYPE       SPI_GETFONTSMOOTHING, SPI_GETFONTSMOOTHINGTYPE
//   work-area LEFT TOP RIGHT BOTTOM
//   screen WIDTH HEIGHT
//   dpi DOTS                     the screen's dots per inch
//   message-font NAME            the face of the message boxes
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

int CALLBACK addFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM families) {
    reinterpret_cast<std::set<std::string>*>(families)->insert(utf8(font->lfFaceName));
    return 1;
}

void writeFamilies(HDC screen) {
    LOGFONTW everyFamily{};
    everyFamily.lfCharSet = DEFAULT_CHARSET;
    std::set<std::string> families;
    EnumFontFamiliesExW(screen, &everyFamily, addFamily, reinterpret_cast<LPARAM>(&families), 0);
    for (const std::string& family : families) {
        std::printf("family %s\n", family.c_str());
    }
}

void writeDesktop(HDC screen) {
    BOOL smoothing = FALSE;
    UINT smoothingType = 0;
    SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
    SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &smoothingType, 0);
    std::printf("font-smoothing %d %u\n", smoothing ? 1 : 0, smoothingType);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    std::printf("work-area %ld %ld %ld %ld\n", work.left, work.top, work.right, work.bottom);
    std::printf("screen %d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    std::printf("dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    std::printf("message-font %s\n", utf8(metrics.lfMessageFont.lfFaceName).c_str());
}

}  // namespace

int main() {
    SetProcessDPIAware();
    const HDC screen = GetDC(nullptr);
    writeFamilies(screen);
    writeDesktop(screen);
    ReleaseDC(nullptr, screen);
    return 0;
}
