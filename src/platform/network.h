// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the device reaches the network, and a reachability probe whose reply the game polls once
// per frame. Nothing here blocks or looks up names. Callers probe only when the player's
// settings enable it.

#include <memory>
#include <string>
#include <vector>

namespace pipoca::platform {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// A probe in flight. isDone() turns true once the reply has arrived and stays true; a probe
// that fails never reports done, so the caller's own time-out decides.
class Ping {
  public:
    virtual ~Ping() = default;
    virtual bool isDone() = 0;
};

class Network {
  public:
    virtual ~Network() = default;
    virtual NetworkReachability reachability() = 0;
    // Never null from the implementations here.
    virtual std::unique_ptr<Ping> ping(const std::string& address, int port) = 0;
};

// The real thing: a non-blocking TCP connect to a numeric IPv4 or IPv6 address (no name
// lookup); a completed connection is the reply. The socket closes with the Ping. In the
// browser build it reports NotReachable and never connects.
class SocketNetwork : public Network {
  public:
    // LocalArea if an interface other than loopback is up with an IPv4 or IPv6 address.
    NetworkReachability reachability() override;
    // A malformed address or port gives one error line and a probe that never replies.
    std::unique_ptr<Ping> ping(const std::string& address, int port) override;
};

// For tests of callers: reachability is set by hand, every probe is recorded, and each probe
// replies on its `replyAfterPolls`-th isDone() call (never if <= 0).
class FakeNetwork : public Network {
  public:
    struct Sent {
        std::string address;
        int port;
    };
    NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
    int replyAfterPolls = 1;
    std::vector<Sent> sent;

    NetworkReachability reachability() override { return reach; }
    std::unique_ptr<Ping> ping(const std::string& address, int port) override;
};

}  // namespace pipoca::platform
