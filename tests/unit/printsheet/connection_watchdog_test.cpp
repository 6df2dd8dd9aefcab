// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/connection_watchdog.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>

namespace kalimbra {
namespace {

using namespace std::chrono_literals;
using Clock = ConnectionWatchdog::Clock;

// Two connected sockets, closed at the end.
struct SocketPair {
    // EXPECT is used because the ASSERT macros contain a return statement that a constructor
    // cannot have; a failure is recorded and the body goes on.
    SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0); }
    ~SocketPair() {
        for (const int end : ends) {
            // -1 marks an end that was not opened.
            if (end >= 0) {
                ::close(end);
            }
        }
    }
    // A copy would close the same descriptors a second time, possibly after their numbers had gone
    // to other files.
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    int ours() const { return ends[0]; }
    int peer() const { return ends[1]; }
    std::array<int, 2> ends{-1, -1};
};

// A read on `socket` that blocks until something ends it: what it returned.
std::future<ssize_t> blockedRead(int socket) {
    // The async policy forces a real thread; a deferred task would not start until get(). The
    // future's destructor waits for that thread, so something must end the read before the test
    // can finish.
    return std::async(std::launch::async, [socket] {
        char byte = 0;
        return ::recv(socket, &byte, 1, 0);
    });
}

bool peerStillConnected(const SocketPair& pair) {
    const char byte = 'x';
    char received = 0;
    // The send comes first, so the read has a byte waiting and cannot block. MSG_NOSIGNAL turns a
    // write to a shut socket into an error instead of a SIGPIPE that would kill the test program.
    return ::send(pair.peer(), &byte, 1, MSG_NOSIGNAL) == 1 &&
           ::recv(pair.ours(), &received, 1, 0) == 1 && received == 'x';
}

TEST(ConnectionWatchdog, AtItsDeadlineABlockedReadReturns) {
    const SocketPair pair;
    ConnectionWatchdog watchdog(Clock::now() + 100ms);
    watchdog.follow(pair.ours());
    std::future<ssize_t> read = blockedRead(pair.ours());
    ASSERT_EQ(read.wait_for(5s), std::future_status::ready);
    // recv returns 0 at the end of a stream, which tells a shutdown from an error (-1) or a
    // received byte (1).
    EXPECT_EQ(read.get(), 0);
    EXPECT_TRUE(watchdog.hasFired());
}

// A wait that ends at the deadline is told as given up even before the
// watchdog's thread has woken: never as an answer that went missing.
TEST(ConnectionWatchdog, PastItsDeadlineItHasFiredAtOnce) {
    for (int round = 0; round < 100; ++round) {
        const ConnectionWatchdog watchdog(Clock::now() - 1ms);
        ASSERT_TRUE(watchdog.hasFired());
    }
}

TEST(ConnectionWatchdog, FiredFromAnotherThreadABlockedReadReturns) {
    const SocketPair pair;
    // An hour is far beyond the test's run time, so only fire() can end the read.
    ConnectionWatchdog watchdog(Clock::now() + 1h);
    watchdog.follow(pair.ours());
    std::future<ssize_t> read = blockedRead(pair.ours());
    // Shows that the read was really waiting; without this, a read that returned at once for
    // another reason would also pass.
    EXPECT_EQ(read.wait_for(100ms), std::future_status::timeout);
    watchdog.fire();
    ASSERT_EQ(read.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(read.get(), 0);
}

TEST(ConnectionWatchdog, OnceFiredASocketFollowedLaterIsShutAtOnce) {
    const SocketPair pair;
    ConnectionWatchdog watchdog(Clock::now() + 1h);
    watchdog.fire();
    watchdog.follow(pair.ours());
    char byte = 0;
    EXPECT_EQ(::recv(pair.ours(), &byte, 1, 0), 0);
}

TEST(ConnectionWatchdog, RearmedItWaitsForItsNewDeadline) {
    const SocketPair pair;
    ConnectionWatchdog watchdog(Clock::now() + 1h);
    watchdog.fire();
    // Must come before follow(): a watchdog still in its fired state would shut the socket as soon
    // as it was followed.
    watchdog.rearm(Clock::now() + 200ms);
    EXPECT_FALSE(watchdog.hasFired());
    watchdog.follow(pair.ours());
    // This also consumes the byte it sends, so the read started next finds nothing and blocks
    // until the new deadline.
    EXPECT_TRUE(peerStillConnected(pair));
    std::future<ssize_t> read = blockedRead(pair.ours());
    ASSERT_EQ(read.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(read.get(), 0);
}

// The owner closes its socket and the number goes to a new one: firing
// touches the socket it watched, never the newcomer.
TEST(ConnectionWatchdog, NeverTouchesAFileThatTookTheNumberOfTheWatchedSocket) {
    auto first = std::make_unique<SocketPair>();
    ConnectionWatchdog watchdog(Clock::now() + 1h);
    watchdog.follow(first->ours());
    const int number = first->ours();
    first.reset();
    const SocketPair second;
    // New descriptors take the lowest free number, so the second pair should reuse it. If it did
    // not, the test would prove nothing, hence the ASSERT.
    ASSERT_TRUE(second.ours() == number || second.peer() == number);
    watchdog.fire();
    EXPECT_TRUE(peerStillConnected(second));
}

TEST(ConnectionWatchdog, FollowingTheNextSocketLeavesThePreviousOneAlone) {
    const SocketPair first;
    const SocketPair second;
    ConnectionWatchdog watchdog(Clock::now() + 1h);
    watchdog.follow(first.ours());
    watchdog.follow(second.ours());
    watchdog.fire();
    // The earlier socket still carries a byte, while the one followed last reads end of stream: a
    // later follow() replaces the watched socket rather than adding to it.
    EXPECT_TRUE(peerStillConnected(first));
    char byte = 0;
    EXPECT_EQ(::recv(second.ours(), &byte, 1, 0), 0);
}

// A step under a shelter is cut only once it ends: given up while a job is
// being created, the creation's answer, and the job's number, still come.
TEST(ConnectionWatchdogShelter, FiredDuringTheStepCutsWhenTheStepEnds) {
    const SocketPair pair;
    ConnectionWatchdog watchdog(Clock::now() + 1h);
    watchdog.follow(pair.ours());
    {
        const ConnectionWatchdog::Shelter shelter(watchdog, 1h);
        watchdog.fire();
        EXPECT_TRUE(watchdog.hasFired());
        EXPECT_TRUE(peerStillConnected(pair));
        EXPECT_GT(watchdog.waitEnd(), Clock::now() + 30min);
    }
    char byte = 0;
    EXPECT_EQ(::recv(pair.ours(), &byte, 1, 0), 0);
    const Clock::time_point waitEnd = watchdog.waitEnd();
    EXPECT_LE(waitEnd, Clock::now());
}

TEST(ConnectionWatchdogShelter, AStepThatOutlastsItsGraceIsCut) {
    const SocketPair pair;
    ConnectionWatchdog watchdog(Clock::now() + 1h);
    watchdog.follow(pair.ours());
    const ConnectionWatchdog::Shelter shelter(watchdog, 200ms);
    std::future<ssize_t> read = blockedRead(pair.ours());
    watchdog.fire();
    EXPECT_EQ(read.wait_for(100ms), std::future_status::timeout);
    ASSERT_EQ(read.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(read.get(), 0);
}

// The deadline passing counts as the giving up: the step may wait its grace
// beyond it, and no longer.
TEST(ConnectionWatchdogShelter, ItsGraceRunsFromTheDeadline) {
    const SocketPair pair;
    const Clock::time_point deadline = Clock::now() + 100ms;
    ConnectionWatchdog watchdog(deadline);
    watchdog.follow(pair.ours());
    const ConnectionWatchdog::Shelter shelter(watchdog, 300ms);
    EXPECT_EQ(watchdog.waitEnd(), deadline + 300ms);
    std::future<ssize_t> read = blockedRead(pair.ours());
    EXPECT_EQ(read.wait_for(250ms), std::future_status::timeout);
    EXPECT_TRUE(watchdog.hasFired());
    ASSERT_EQ(read.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(read.get(), 0);
}

TEST(ConnectionWatchdogShelter, NothingIsShelteredOnceGivenUp) {
    const SocketPair pair;
    ConnectionWatchdog watchdog(Clock::now() + 1h);
    watchdog.fire();
    const ConnectionWatchdog::Shelter shelter(watchdog, 1h);
    watchdog.follow(pair.ours());
    char byte = 0;
    EXPECT_EQ(::recv(pair.ours(), &byte, 1, 0), 0);
}

}  // namespace
}  // namespace kalimbra
