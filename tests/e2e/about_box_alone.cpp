// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The real about box shown by itself, without a modal loop, for the
// end-to-end suites on compositors whose headless outputs have no pointer to
// click the About picture with.
#include <QApplication>

#include "about/about_box.h"
#include "components/design/design_font.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kalimbra::installFontSubstitutions();
    kalimbra::AboutBox box;
    box.show();
    return QApplication::exec();
}
