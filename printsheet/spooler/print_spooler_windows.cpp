// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <windows.h>
#include <winspool.h>

#include <string>

#include "printsheet/spooler/print_spooler.h"

namespace kalimbra {

namespace {

// A printer opened for use, closed with its scope.
class PrinterHandle {
public:
    // OpenPrinterW takes a non-const name, hence the writable local copy of the string.
    explicit PrinterHandle(const QString& name) {
        std::wstring wide = name.toStdWString();
        if (!OpenPrinterW(wide.data(), &m_handle, nullptr)) {
            // Null is the one mark of a failed open: the destructor skips closing on it, and each
            // caller tests get() before using the handle.
            m_handle = nullptr;
        }
    }
    ~PrinterHandle() {
        if (m_handle != nullptr) {
            ClosePrinter(m_handle);
        }
    }
    // A copy would close the same handle a second time.
    PrinterHandle(const PrinterHandle&) = delete;
    PrinterHandle& operator=(const PrinterHandle&) = delete;

    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle = nullptr;
};

// The spooler's answer to a query that writes into a buffer of the size it
// asks for; asked again while the answer grows in between.
template <typename Query>
std::optional<std::vector<BYTE>> spoolerBuffer(Query query) {
    // The first try passes no buffer and only learns the size. The later ones allow for an answer
    // that grows between two calls, such as a queue gaining jobs, and the limit keeps a constantly
    // changing queue from holding the caller here.
    constexpr int kTries = 4;
    std::vector<BYTE> buffer;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        DWORD needed = 0;
        if (query(buffer.empty() ? nullptr : buffer.data(), static_cast<DWORD>(buffer.size()),
                  &needed)) {
            return buffer;
        }
        // Only a buffer that is too small is worth another try, and only if the size asked for is
        // larger than the present one. With 0 bytes held and 600 needed, the buffer grows to 600;
        // with 600 held and 600 needed, the same call would just be repeated.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size()) {
            return std::nullopt;
        }
        buffer.resize(needed);
    }
    return std::nullopt;
}

class WindowsPrintSpooler final : public PrintSpooler {
public:
    std::optional<SpooledPrinter> printer(const QString& name) override {
        const PrinterHandle handle(name);
        if (handle.get() == nullptr) {
            return std::nullopt;
        }
        const auto info = spoolerBuffer([&](BYTE* data, DWORD size, DWORD* needed) {
            return GetPrinterW(handle.get(), 2, data, size, needed);
        });
        if (!info || info->size() < sizeof(PRINTER_INFO_2W)) {
            return std::nullopt;
        }
        // The structure lies at the start of the buffer and its strings point into that buffer, so
        // only the two numbers are copied out before it goes.
        const auto* printer = reinterpret_cast<const PRINTER_INFO_2W*>(info->data());
        return SpooledPrinter{printer->Status, printer->Attributes};
    }

    std::optional<std::vector<SpooledJob>> jobs(const QString& printer) override {
        const PrinterHandle handle(printer);
        if (handle.get() == nullptr) {
            return std::nullopt;
        }
        // Rewritten by each EnumJobsW call, so after the loop it belongs to the call that filled
        // the buffer.
        DWORD count = 0;
        const auto list = spoolerBuffer([&](BYTE* data, DWORD size, DWORD* needed) {
            return EnumJobsW(handle.get(), 0, MAXDWORD, 1, data, size, needed, &count);
        });
        // An empty queue is not a failure: the first call succeeds without a buffer, count stays 0
        // and the result is an empty list, not none.
        if (!list) {
            return std::nullopt;
        }
        const auto* entries = reinterpret_cast<const JOB_INFO_1W*>(list->data());
        std::vector<SpooledJob> jobs;
        jobs.reserve(count);
        for (DWORD i = 0; i < count; ++i) {
            // pDocument may be null, and otherwise points into the buffer; fromWCharArray copies
            // the text, so the jobs outlive it.
            jobs.push_back(
                {static_cast<int>(entries[i].JobId),
                 QString::fromWCharArray(entries[i].pDocument ? entries[i].pDocument : L""),
                 entries[i].Status});
        }
        return jobs;
    }

    void deleteJob(const QString& printer, int id) override {
        const PrinterHandle handle(printer);
        if (handle.get() != nullptr) {
            // Level 0 with no job structure applies the command alone and changes none of the
            // job's settings.
            SetJobW(handle.get(), static_cast<DWORD>(id), 0, nullptr, JOB_CONTROL_DELETE);
        }
    }
};

}  // namespace

std::unique_ptr<PrintSpooler> systemPrintSpooler() {
    return std::make_unique<WindowsPrintSpooler>();
}

}  // namespace kalimbra
