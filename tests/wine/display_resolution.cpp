// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Changes the primary display's resolution to WIDTH x HEIGHT as Windows'
// display settings do, which every program hears of (WM_DISPLAYCHANGE).
// Status 0 once changed; 1 when refused, 2 on a wrong command line.
#include <windows.h>

#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        return 2;
    }
    DEVMODEW mode{};
    mode.dmSize = sizeof(mode);
    if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode)) {
        return 1;
    }
    mode.dmPelsWidth = std::strtoul(argv[1], nullptr, 10);
    mode.dmPelsHeight = std::strtoul(argv[2], nullptr, 10);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr) == DISP_CHANGE_SUCCESSFUL
               ? 0
               : 1;
}
