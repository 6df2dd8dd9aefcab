// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/connection_watchdog.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace kalimbra {

namespace {

bool sameFile(int a, int b) {
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

ConnectionWatchdog::ConnectionWatchdog(Clock::time_point deadline)
    : m_deadline(deadline), m_thread([this] { run(); }) {}

ConnectionWatchdog::~ConnectionWatchdog() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
    stopWatching();
}

void ConnectionWatchdog::follow(int socket) {
    const std::lock_guard lock(m_mutex);
    if (socket >= 0 && m_watched >= 0 && sameFile(socket, m_watched)) {
        return;
    }
    stopWatching();
    if (socket >= 0) {
        m_watched = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    }
    if (m_cut) {
        shutDownWatched();
    }
}

void ConnectionWatchdog::fire() {
    {
        const std::lock_guard lock(m_mutex);
        giveUpLocked(std::min(Clock::now(), m_deadline));
    }
    m_changed.notify_all();
}

void ConnectionWatchdog::rearm(Clock::time_point deadline) {
    {
        const std::lock_guard lock(m_mutex);
        m_deadline = deadline;
        m_givenUpAt.reset();
        m_shelterGrace.reset();
        m_cut = false;
    }
    m_changed.notify_all();
}

// Past the deadline also before the watchdog's thread, which a busy machine
// may wake late, has marked it: a wait of the library's that ends at the
// deadline is never taken for an answer that went missing.
bool ConnectionWatchdog::hasFired() const {
    const std::lock_guard lock(m_mutex);
    return m_givenUpAt.has_value() || Clock::now() >= m_deadline;
}

ConnectionWatchdog::Clock::time_point ConnectionWatchdog::deadline() const {
    const std::lock_guard lock(m_mutex);
    return m_deadline;
}

ConnectionWatchdog::Clock::time_point ConnectionWatchdog::waitEnd() const {
    const std::lock_guard lock(m_mutex);
    if (m_cut) {
        return Clock::now();
    }
    return m_shelterGrace ? shelterEndLocked() : m_deadline;
}

ConnectionWatchdog::Shelter::Shelter(ConnectionWatchdog& watchdog, Clock::duration grace)
    : m_watchdog(watchdog) {
    {
        const std::lock_guard lock(watchdog.m_mutex);
        if (!watchdog.m_givenUpAt) {
            watchdog.m_shelterGrace = grace;
        }
    }
    watchdog.m_changed.notify_all();
}

ConnectionWatchdog::Shelter::~Shelter() {
    {
        const std::lock_guard lock(m_watchdog.m_mutex);
        m_watchdog.m_shelterGrace.reset();
        m_watchdog.cutIfDueLocked();
    }
    m_watchdog.m_changed.notify_all();
}

void ConnectionWatchdog::run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_cut) {
            m_changed.wait(lock);
            continue;
        }
        const Clock::time_point next = m_givenUpAt ? shelterEndLocked() : m_deadline;
        if (m_changed.wait_until(lock, next) == std::cv_status::timeout && Clock::now() >= next) {
            if (!m_givenUpAt) {
                giveUpLocked(m_deadline);
            } else {
                m_cut = true;
                shutDownWatched();
            }
        }
    }
}

// With the mutex held, under a shelter.
ConnectionWatchdog::Clock::time_point ConnectionWatchdog::shelterEndLocked() const {
    const Clock::time_point from = m_givenUpAt ? *m_givenUpAt : m_deadline;
    return from + m_shelterGrace.value_or(Clock::duration::zero());
}

// With the mutex held.
void ConnectionWatchdog::giveUpLocked(Clock::time_point when) {
    if (!m_givenUpAt) {
        m_givenUpAt = when;
    }
    cutIfDueLocked();
}

// With the mutex held: a conversation given up is cut unless sheltered.
void ConnectionWatchdog::cutIfDueLocked() {
    if (m_givenUpAt && !m_shelterGrace && !m_cut) {
        m_cut = true;
        shutDownWatched();
    }
}

// With the mutex held.
void ConnectionWatchdog::shutDownWatched() {
    if (m_watched >= 0) {
        ::shutdown(m_watched, SHUT_RDWR);
    }
}

// With the mutex held, or once the thread has ended.
void ConnectionWatchdog::stopWatching() {
    if (m_watched >= 0) {
        ::close(m_watched);
        m_watched = -1;
    }
}

}  // namespace kalimbra
