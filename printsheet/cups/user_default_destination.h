// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: the print destination a user has chosen for themselves.
//
// This header: the default that a user sets for every CUPS client, read as
// the CUPS client library reads it: LPDEST, else PRINTER (unless it says
// "lp"), else the Default line of ~/.cups/lpoptions, else that of the
// system's lpoptions. Empty when the user has chosen none, so that the print
// server's own default applies.
#pragma once

#include <QByteArray>
#include <QString>

namespace kalimbra {

QString userDefaultDestination();

// The destination named by the Default line of an lpoptions file, without
// its instance ("office" for "Default office/duplex sides=two-sided");
// empty when the file names none.
QString lpoptionsDefault(const QByteArray& contents);

}  // namespace kalimbra
