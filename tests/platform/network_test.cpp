// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/log.h"

namespace pipoca::platform {
namespace {

// A TCP listener on 127.0.0.1 with a port chosen by the system.
class Listener {
  public:
    Listener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(fd_, 4) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~Listener() { close(); }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int port() const { return port_; }
    // The next connection, waiting at most `ms`; -1 if none came.
    int accept(int ms) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) != 1) return -1;
        return ::accept(fd_, nullptr, nullptr);
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// Polls as the game does once per frame, with a short real pause (this is real I/O).
// Returns the poll on which the reply came, or -1.
int pollUntilDone(Ping& ping, int maxPolls) {
    for (int i = 1; i <= maxPolls; ++i) {
        if (ping.isDone()) return i;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return -1;
}

TEST(SocketNetwork, AListenerThatAcceptsIsAReply) {
    Listener listener;
    ASSERT_GT(listener.port(), 0);
    SocketNetwork net;
    auto ping = net.ping("127.0.0.1", listener.port());
    ASSERT_TRUE(ping);
    int conn = listener.accept(500);
    ASSERT_GE(conn, 0);
    EXPECT_GT(pollUntilDone(*ping, 200), 0);
    EXPECT_TRUE(ping->isDone());  // and it stays done

    // Dropping the probe closes its socket: the far end reads end-of-stream.
    ping.reset();
    pollfd p{conn, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 500), 1);
    char c;
    EXPECT_EQ(::recv(conn, &c, 1, 0), 0);
    ::close(conn);
}

TEST(SocketNetwork, NothingListeningIsNeverAReply) {
    int port;
    {
        Listener gone;
        port = gone.port();
    }
    ASSERT_GT(port, 0);
    SocketNetwork net;
    auto ping = net.ping("127.0.0.1", port);
    ASSERT_TRUE(ping);
    // Loopback refuses within a millisecond; keep asking well past that.
    EXPECT_EQ(pollUntilDone(*ping, 50), -1);
}

TEST(SocketNetwork, MalformedTargetsAreRefusedWithOneErrorLine) {
    const std::pair<const char*, int> cases[] = {
        {"dns.example", 53}, {"", 53}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}, {"1.2.3", 53}};
    SocketNetwork net;
    for (const auto& [address, port] : cases) {
        SCOPED_TRACE(std::string(address) + " port " + std::to_string(port));
        LogCapture log;
        auto ping = net.ping(address, port);
        ASSERT_TRUE(ping);
        EXPECT_FALSE(ping->isDone());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    }
}

TEST(FakeNetwork, RecordsProbesAndRepliesOnTheChosenPoll) {
    FakeNetwork net;
    net.reach = NetworkReachability::NotReachable;
    EXPECT_EQ(net.reachability(), NetworkReachability::NotReachable);

    net.replyAfterPolls = 3;
    auto ping = net.ping("127.0.0.1", 53);
    EXPECT_FALSE(ping->isDone());
    EXPECT_FALSE(ping->isDone());
    EXPECT_TRUE(ping->isDone());
    EXPECT_TRUE(ping->isDone());

    net.replyAfterPolls = 0;
    auto silent = net.ping("127.0.0.1", 80);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(silent->isDone());

    ASSERT_EQ(net.sent.size(), 2u);
    EXPECT_EQ(net.sent[0].address, "127.0.0.1");
    EXPECT_EQ(net.sent[0].port, 53);
    EXPECT_EQ(net.sent[1].port, 80);
}

}  // namespace
}  // namespace pipoca::platform
