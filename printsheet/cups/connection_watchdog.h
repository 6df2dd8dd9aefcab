// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: a time limit that holds whatever the print server does.
//
// This header: a watchdog over one socket at a time. When its deadline
// passes, or when fire() is called from any thread, the conversation is
// given up and the watchdog shuts the socket down, so that a read or a write
// blocked on it returns at once: a server that trickles one byte at a time
// cannot hold a wait open. A step whose result must be known to be undone
// (the creation of a job, to cancel it) runs under a Shelter: given up
// meanwhile, it is cut only once it ends, or once its grace has passed. The
// watchdog keeps its own duplicate of the socket, so a socket that its owner
// has closed in the meantime, and whose number has gone to another file, is
// never touched. POSIX sockets only.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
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
    // (cheap when it is the same); once cut, shuts it down at once. A
    // negative `socket` watches nothing.
    void follow(int socket);
    void fire();
    // Armed again with a new deadline, for a new conversation.
    void rearm(Clock::time_point deadline);
    // Given up: fired, or past its deadline.
    bool hasFired() const;
    Clock::time_point deadline() const;
    // Until when the step under way may wait: the deadline, or later under a
    // shelter; now once the socket is cut.
    Clock::time_point waitEnd() const;

    // While it lives, a conversation given up is not cut before the shelter
    // ends or `grace` has passed since the giving up (or since the deadline,
    // when that comes first). Nothing is sheltered once the conversation has
    // been given up.
    class Shelter {
    public:
        Shelter(ConnectionWatchdog& watchdog, Clock::duration grace);
        ~Shelter();
        Shelter(const Shelter&) = delete;
        Shelter& operator=(const Shelter&) = delete;

    private:
        ConnectionWatchdog& m_watchdog;
    };

private:
    void run();
    Clock::time_point shelterEndLocked() const;
    void giveUpLocked(Clock::time_point when);
    void cutIfDueLocked();
    void shutDownWatched();
    void stopWatching();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Clock::time_point m_deadline;
    std::optional<Clock::time_point> m_givenUpAt;
    std::optional<Clock::duration> m_shelterGrace;
    bool m_cut = false;
    bool m_stopping = false;
    int m_watched = -1;  // our duplicate
    std::thread m_thread;
};

}  // namespace kalimbra
