// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: the CUPS client library, loaded at the first print.
//
// This header: the functions of libcups that the print uses, resolved from
// the installed library the first time they are needed, so that start-up
// neither loads nor relocates the library and the many it depends on. Their
// types are those of the CUPS headers.
#pragma once

#include <cups/cups.h>

namespace kalimbra {

#define KALIMBRA_CUPS_FUNCTIONS(X) \
    X(cupsDoIORequest)             \
    X(cupsEncryption)              \
    X(cupsServer)                  \
    X(cupsSetPasswordCB2)          \
    X(cupsUser)                    \
    X(httpClose)                   \
    X(httpConnect2)                \
    X(httpError)                   \
    X(httpGetFd)                   \
    X(httpGetStatus)               \
    X(httpSetTimeout)              \
    X(ippAddBoolean)               \
    X(ippAddInteger)               \
    X(ippAddString)                \
    X(ippAddStrings)               \
    X(ippDelete)                   \
    X(ippErrorString)              \
    X(ippFindAttribute)            \
    X(ippGetCount)                 \
    X(ippGetInteger)               \
    X(ippGetStatusCode)            \
    X(ippGetString)                \
    X(ippNewRequest)               \
    X(ippPort)                     \
    X(ippSetString)

struct CupsLibrary {
#define KALIMBRA_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    KALIMBRA_CUPS_FUNCTIONS(KALIMBRA_CUPS_POINTER)
#undef KALIMBRA_CUPS_POINTER
};

// Null when the library or one of its functions is missing. Loaded once, on
// whichever thread asks first.
const CupsLibrary* cupsLibrary();

}  // namespace kalimbra
