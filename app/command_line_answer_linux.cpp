// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QByteArray>
#include <QString>
#include <cstdio>

#include "app/command_line.h"
#include "app/command_line_answer.h"

namespace kalimbra {

namespace {

// The bytes stay in a local variable while fwrite() reads them. An empty text writes nothing.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

// Standard output is flushed before the error text is written, so the two keep this order on a
// shared terminal.
void showCommandLineAnswer(const CommandLineAnswer& answer) {
    print(stdout, answer.standardOutput);
    print(stderr, answer.standardError);
}

const char* helpEnding() {
    return "Les options de Qt (-platform, -display, -style, -reverse...) sont acceptées\n"
           "aussi ; voir kalimbra(1).\n";
}

}  // namespace kalimbra
