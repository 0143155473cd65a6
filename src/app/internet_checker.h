// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decides once per scene start whether the internet can be reached and keeps the answer in
// internetConnectBool. The probe is a non-blocking TCP connect to pingAddress (the setting
// "ping_address") on the DNS port 53 ("ping_port", so tests can use a loopback listener),
// polled once per frame and given up after waitingTime. It is sent only when the player's
// settings turn "internet_check" on; otherwise nothing at all happens.

#include <memory>
#include <string>

#include "platform/object.h"

namespace pipoca::platform {
class Ping;
}

namespace pipoca::game {

class InternetChecker : public platform::Component {
  public:
    InternetChecker();
    ~InternetChecker() override;

    const std::string pingAddress;
    const int pingPort;
    static constexpr float waitingTime = 4.0f;
    bool internetConnectBool = false;

    void start() override;
    void update() override;
    void InternetAvailable();
    void InternetIsNotAvailable();

    bool isPinging() const { return ping != nullptr; }

  private:
    std::unique_ptr<platform::Ping> ping;
    double pingStartTime = 0;  // game time, kept in the engine's precision
};

}  // namespace pipoca::game
