// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/internet_checker.h"

#include <cstdlib>

#include "platform/engine.h"
#include "platform/network.h"

namespace pipoca::game {

using platform::Engine;
using platform::NetworkReachability;

namespace {
// Probes the network at scene start, if the settings allow it, and records the outcome. Address
// and port are fixed at construction; port text that is not entirely a number from 1 to 65535,
// such as "53x" or "70000", becomes 53. Starting either sends the ping or, with no network,
// records the failure at once. Each update then polls the ping until it is done or out of time and
// drops it, after which updates return early.
int portSetting() {
    std::string v = Engine::get().settings().get("ping_port", "53");
    char* end = nullptr;
    long port = std::strtol(v.c_str(), &end, 10);
    if (end == v.c_str() || *end != '\0' || port <= 0 || port > 65535) return 53;
    return static_cast<int>(port);
}
}  // namespace

InternetChecker::InternetChecker()
    : pingAddress(Engine::get().settings().get("ping_address", "8.8.8.8")),
      pingPort(portSetting()) {}

// Defined here because the header only declares Ping, and unique_ptr needs the complete type to
// delete it.
InternetChecker::~InternetChecker() = default;

void InternetChecker::start() {
    // Off unless the player asked for it: no probe leaves the device by default.
    if (!Engine::get().settings().getBool("internet_check", false)) return;
    auto& network = Engine::get().network();
    NetworkReachability reach = network.reachability();
    if (reach == NetworkReachability::ReachableViaCarrierDataNetwork ||
        reach == NetworkReachability::ReachableViaLocalAreaNetwork) {
        ping = network.ping(pingAddress, pingPort);
        pingStartTime = Engine::get().time();
    } else {
        InternetIsNotAvailable();
    }
}

// Only the reply's arrival counts, not how long it took.
void InternetChecker::update() {
    if (!ping) return;
    // Tested before the time limit, so a ping found done on the frame the limit is reached still
    // counts.
    if (ping->isDone()) {
        InternetAvailable();
        ping.reset();
    } else if (Engine::get().time() - pingStartTime + 1e-9 >= waitingTime) {
        InternetIsNotAvailable();
        ping.reset();
    }
}

void InternetChecker::InternetAvailable() {
    internetConnectBool = true;
}

void InternetChecker::InternetIsNotAvailable() {
    internetConnectBool = false;
}

}  // namespace pipoca::game
