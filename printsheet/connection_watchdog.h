// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Unit Impression: a time limit that holds whatever the print server does.
//
// This header: a watchdog over one socket at a time. When its deadline
// passes, or when fire() is called from any thread, it shuts the socket down,
// so that a read or a write blocked on it returns at once: a server that
// trickles one byte at a time cannot hold a wait open. It keeps its own
// duplicate of the socket, so a socket that its owner has closed in the
// meantime, and whose number has gone to another file, is never touched.
// POSIX sockets only.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kalimbra {

class ConnectionWatchdog {
public:
    using Clock = std::chrono::steady_clock;

    explicit ConnectionWatchdog(Clock::time_point deadline);
    ~ConnectionWatchdog();
    ConnectionWatchdog(const ConnectionWatchdog&) = delete;
    ConnectionWatchdog& operator=(const ConnectionWatchdog&) = delete;

    // Watches `socket` from now on, in place of the one watched before
    // (cheap when it is the same); once fired, shuts it down at once. A
    // negative `socket` watches nothing.
    void follow(int socket);
    void fire();
    // Armed again with a new deadline, for a new conversation.
    void rearm(Clock::time_point deadline);
    bool hasFired() const;
    Clock::time_point deadline() const;

private:
    void run();
    void shutDownWatched();
    void stopWatching();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Clock::time_point m_deadline;
    bool m_fired = false;
    bool m_stopping = false;
    int m_watched = -1;  // our duplicate
    std::thread m_thread;
};

}  // namespace kalimbra
