// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/connection_watchdog.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalimbra {

namespace {

// Runs one thread that sleeps until the deadline and then shuts down the followed socket, while
// other threads may change the socket, the deadline or the fired flag under the same mutex.
// rearm() and the destructor notify the thread, because they change what it waits for; follow()
// and fire() act on the socket themselves. Once set, the fired flag stays until rearm(), and a
// socket followed meanwhile is shut down at once. Sockets are compared by device and inode, since
// a duplicate has another number than its original.
bool sameFile(int a, int b) {
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

// The thread starts in the initialiser of the last declared member, so the mutex, the flags and
// the deadline exist before run() reads them.
ConnectionWatchdog::ConnectionWatchdog(Clock::time_point deadline)
    : m_deadline(deadline), m_thread([this] { run(); }) {}

ConnectionWatchdog::~ConnectionWatchdog() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // The flag is set before the notification, and join() waits with the mutex released, since
    // run() needs it to wake and leave.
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
        // When the duplication fails, m_watched becomes -1, which counts as watching nothing.
        m_watched = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    }
    if (m_fired) {
        shutDownWatched();
    }
}

void ConnectionWatchdog::fire() {
    const std::lock_guard lock(m_mutex);
    m_fired = true;
    shutDownWatched();
}

void ConnectionWatchdog::rearm(Clock::time_point deadline) {
    {
        const std::lock_guard lock(m_mutex);
        m_deadline = deadline;
        m_fired = false;
    }
    m_changed.notify_all();
}

bool ConnectionWatchdog::hasFired() const {
    const std::lock_guard lock(m_mutex);
    return m_fired;
}

ConnectionWatchdog::Clock::time_point ConnectionWatchdog::deadline() const {
    const std::lock_guard lock(m_mutex);
    return m_deadline;
}

void ConnectionWatchdog::run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_fired) {
            // The deadline may already lie in the past here, so a timed wait would return at once
            // and the loop would spin; only a notification can change anything now.
            m_changed.wait(lock);
        } else if (m_changed.wait_until(lock, m_deadline) == std::cv_status::timeout &&
                   Clock::now() >= m_deadline) {
            // The clock is compared with the deadline again because rearm() may have moved it
            // while the wait was timing out.
            m_fired = true;
            shutDownWatched();
        }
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
