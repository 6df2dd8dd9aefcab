// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/user_default_destination.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace kalimbra {

namespace {

// Where the CUPS client library looks for the system's lpoptions when
// CUPS_SERVERROOT does not say.
constexpr auto kSystemServerRoot = "/etc/cups";

// A # after a backslash does not start a comment: "default lab\#2 # hall" is cut before the second
// # only.
QByteArray withoutComment(const QByteArray& line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] != '\\')) {
            return line.left(i);
        }
    }
    return line;
}

// A file that is missing or cannot be read gives the same empty result as one without a default,
// so the search goes on.
QString defaultInFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? lpoptionsDefault(file.readAll()) : QString();
}

}  // namespace

// The first default line wins. "Default office/draft sides=one-sided" gives "office": the instance
// after the slash is not part of the queue's name.
QString lpoptionsDefault(const QByteArray& contents) {
    for (const QByteArray& rawLine : contents.split('\n')) {
        // Tabs and runs of blanks become single spaces first, so the split gives no empty words
        // between others; a blank line gives one empty word and fails the size test.
        const QList<QByteArray> words = withoutComment(rawLine).simplified().split(' ');
        if (words.size() >= 2 && words[0].compare("default", Qt::CaseInsensitive) == 0) {
            const qsizetype instance = words[1].indexOf('/');
            return QString::fromUtf8(instance < 0 ? words[1] : words[1].left(instance));
        }
    }
    return {};
}

// The first source that names a queue wins: LPDEST, PRINTER, the user's file, then the system's.
// Empty variables count as unset.
QString userDefaultDestination() {
    if (const QString lpdest = qEnvironmentVariable("LPDEST"); !lpdest.isEmpty()) {
        return lpdest;
    }
    if (const QString printer = qEnvironmentVariable("PRINTER");
        !printer.isEmpty() && printer != QLatin1String("lp")) {
        return printer;
    }
    const QString own = defaultInFile(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
    if (!own.isEmpty()) {
        return own;
    }
    const QString serverRoot =
        qEnvironmentVariable("CUPS_SERVERROOT", QString::fromLatin1(kSystemServerRoot));
    return defaultInFile(serverRoot + QStringLiteral("/lpoptions"));
}

}  // namespace kalimbra
