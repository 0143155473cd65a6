// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network.h"

#include "platform/log.h"

#ifndef __EMSCRIPTEN__
#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace pipoca::platform {
namespace {

// Probes whether a numeric address answers by starting a non-blocking TCP connect and handing the
// caller an object to poll. SocketNetwork::ping checks its input, opens a socket and gives it to a
// TcpPing, whose isDone() later asks the kernel how the connect ended. A probe that cannot be sent
// becomes a NeverPing, so failure and silence look the same to the caller. In the browser build
// SocketNetwork hands out only NeverPing, and FakeNetwork counts polls instead of connecting.
class NeverPing : public Ping {
  public:
    bool isDone() override { return false; }
};

class FakePing : public Ping {
  public:
    explicit FakePing(int replyAfter) : replyAfter_(replyAfter) {}
    // With replyAfter_ 3 the calls give false, false, true, and true from then on. The count stops
    // at replyAfter_, so further polling cannot overflow it.
    bool isDone() override {
        if (replyAfter_ <= 0) return false;
        if (polls_ < replyAfter_) ++polls_;
        return polls_ >= replyAfter_;
    }

  private:
    int replyAfter_;
    int polls_ = 0;
};

#ifndef __EMSCRIPTEN__
// Owns the socket and has three states: connecting (fd_ open), replied (fd_ -1, done_ true) and
// failed (fd_ -1, done_ false). The last two are final, because isDone() then returns done_
// without touching the socket.
class TcpPing : public Ping {
  public:
    explicit TcpPing(int fd) : fd_(fd) {}
    ~TcpPing() override { closeSocket(); }
    TcpPing(const TcpPing&) = delete;
    TcpPing& operator=(const TcpPing&) = delete;

    void markDone() {
        done_ = true;
        closeSocket();
    }

    bool isDone() override {
        if (done_ || fd_ < 0) return done_;
        pollfd p{fd_, POLLOUT, 0};
        int r = ::poll(&p, 1, 0);
        if (r <= 0) return false;  // still connecting (or interrupted: ask again next frame)
        int err = 0;
        socklen_t len = sizeof err;
        // A refused connect also makes the socket ready, so readiness alone proves nothing.
        // SO_ERROR holds the real result of the connect, with 0 meaning it succeeded.
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        if (err == 0 && (p.revents & POLLOUT)) {
            markDone();
        } else {
            closeSocket();  // refused or unreachable: no reply will ever come
        }
        return done_;
    }

  private:
    void closeSocket() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
    bool done_ = false;
};
#endif

}  // namespace

std::unique_ptr<Ping> FakeNetwork::ping(const std::string& address, int port) {
    sent.push_back({address, port});
    return std::make_unique<FakePing>(replyAfterPolls);
}

#ifdef __EMSCRIPTEN__

NetworkReachability SocketNetwork::reachability() {
    return NetworkReachability::NotReachable;
}

std::unique_ptr<Ping> SocketNetwork::ping(const std::string&, int) {
    return std::make_unique<NeverPing>();
}

#else

NetworkReachability SocketNetwork::reachability() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        int family = a->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(list);
    // A desktop cannot tell carrier data from a local network; report what it usually is.
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork
                 : NetworkReachability::NotReachable;
}

std::unique_ptr<Ping> SocketNetwork::ping(const std::string& address, int port) {
    sockaddr_storage storage{};
    socklen_t len = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    // Checked before the cast to uint16_t below, which would wrap: 65616 would turn into port 80.
    bool portOk = port > 0 && port < 65536;
    if (portOk && ::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        len = sizeof(sockaddr_in);
    } else if (portOk && ::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        len = sizeof(sockaddr_in6);
    } else {
        Log::error("Ping to '" + address + "' port " + std::to_string(port) +
                   " not sent: needs a numeric IPv4 or IPv6 address and a port from 1 to 65535");
        return std::make_unique<NeverPing>();
    }
    int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::make_unique<NeverPing>();
    // The TcpPing takes the socket before connect runs, so each return below either hands it on or
    // closes it.
    auto ping = std::make_unique<TcpPing>(fd);
    int r = ::connect(fd, reinterpret_cast<sockaddr*>(&storage), len);
    if (r == 0) {
        ping->markDone();  // loopback may connect at once
    } else if (errno != EINPROGRESS && errno != EINTR) {
        return std::make_unique<NeverPing>();  // the TcpPing closes its socket on the way out
    }
    return ping;
}

#endif

}  // namespace pipoca::platform
