// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The faces on Windows: Arial as the system has it. A family the system lacks
// (Bookman Old Style ships only with some software), or has only as bitmaps
// in a few sizes (MS Sans Serif, on every Windows: Qt draws such a face at the
// wrong size when the display is scaled), is mapped to the stand-in the
// program carries as a resource under :/fonts/, loaded only then, so that a
// system's own outline face is never shadowed.
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <span>

#include "components/design/design_font.h"

namespace kalimbra {

namespace {

constexpr const char* kLiberationSans[] = {":/fonts/LiberationSans-Regular.ttf",
                                           ":/fonts/LiberationSans-Bold.ttf"};
// The design draws Bookman Old Style in bold only.
constexpr const char* kUrwBookman[] = {":/fonts/URWBookman-Demi.otf"};

// Windows takes a request heavier than 550 for a family's bold face and
// emboldens the face it finds when that has no bold flag. URW Bookman Demi,
// weight 600, has none: to Windows it is the regular face of its family, and
// it is the bold the design asks for. Asked for at 550, it is drawn as it is,
// and the font is still bold to Qt (heavier than Medium).
constexpr auto kBoldAsItIs = QFont::Weight(550);

struct StandIn {
    const char* family;
    std::span<const char* const> faces;
    QFont::Weight boldWeight;
};

constexpr StandIn kStandIns[] = {
    {"Arial", kLiberationSans, QFont::Bold},
    {"MS Sans Serif", kLiberationSans, QFont::Bold},
    {"Bookman Old Style", kUrwBookman, kBoldAsItIs},
};

bool systemHasOutlines(const QString& family) {
    return QFontDatabase::hasFamily(family) && QFontDatabase::isSmoothlyScalable(family);
}

// Adds the carried faces to the application's fonts: their family, empty
// when none of them loads.
QString addCarriedFaces(std::span<const char* const> faces) {
    QString family;
    for (const char* path : faces) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFontFromData(file.readAll()));
        if (!families.isEmpty()) {
            family = families.first();
        }
    }
    return family;
}

}  // namespace

void installFontSubstitutions() {
    // Each group of carried faces is added once, at the first family that needs it.
    QHash<const char* const*, QString> familyOfFaces;
    for (const StandIn& standIn : kStandIns) {
        const QString family = QString::fromLatin1(standIn.family);
        if (systemHasOutlines(family)) {
            continue;
        }
        const char* const* faces = standIn.faces.data();
        if (!familyOfFaces.contains(faces)) {
            familyOfFaces.insert(faces, addCarriedFaces(standIn.faces));
        }
        if (!familyOfFaces.value(faces).isEmpty()) {
            QFont::insertSubstitution(family, familyOfFaces.value(faces));
        }
    }
}

QFont::Weight boldWeight(const QString& family) {
    for (const StandIn& standIn : kStandIns) {
        if (family == QLatin1String(standIn.family) && !QFont::substitutes(family).isEmpty()) {
            return standIn.boldWeight;
        }
    }
    return QFont::Bold;
}

}  // namespace kalimbra
