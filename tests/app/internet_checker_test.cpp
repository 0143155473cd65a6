// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/internet_checker.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app_fixture.h"
#include "platform/network.h"

namespace pipoca::game::testing {
namespace {

using platform::FakeNetwork;
using platform::NetworkReachability;

// A TCP socket on 127.0.0.1 with a free port; listening or only bound (so connects are refused).
class LoopbackPort {
  public:
    // Port 0 lets the system pick a free port, and getsockname writes the chosen one back into
    // addr. Each step runs only if those before it succeeded, so ok() is true only when the whole
    // chain held; check it before using port().
    explicit LoopbackPort(bool listening) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        socklen_t len = sizeof addr;
        ok_ = ok_ && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
        // Without listen the port is still held by this socket, so no other program can take it
        // and start to answer during the test.
        if (ok_ && listening) ok_ = ::listen(fd_, 4) == 0;
        port_ = ntohs(addr.sin_port);
    }
    // A failed socket call leaves a negative descriptor, which must not reach close.
    ~LoopbackPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    // The object owns its descriptor. A copy would close the same number twice, the second time
    // perhaps after it had gone to another file.
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    bool ok() const { return ok_; }
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
    bool ok_ = false;
};

// Reachability is the test's to say; the probe itself is the real socket one.
class LoopbackNetwork : public platform::Network {
  public:
    // Reachable from the start, so a test that says nothing about it still gets a probe.
    NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
    int pings = 0;
    NetworkReachability reachability() override { return reach; }
    std::unique_ptr<platform::Ping> ping(const std::string& address, int port) override {
        ++pings;
        return real_.ping(address, port);
    }

  private:
    platform::SocketNetwork real_;
};

// start moves the network into the engine, so a test that wants to inspect it keeps a raw pointer
// from before the move. That pointer and the returned checker are valid only while the backend
// lives.
class InternetCheckerTest : public AppTest {
  protected:
    // Settings go in before the scene is built: the checker reads them when it is made.
    InternetChecker* start(std::unique_ptr<platform::Network> network,
                           std::map<std::string, std::string> settings) {
        // Comes first because it makes a new engine; settings given to an earlier one would be
        // lost with it.
        launch();
        for (auto& [k, v] : settings) engine().settings().set(k, v);
        engine().setNetwork(std::move(network));
        // The builder fills checker_ while the backend starts the scene, and the return below
        // relies on that.
        engine().registry().add("test", [this](platform::Scene& s) {
            checker_ = s.createObject("Checker")->addComponent<InternetChecker>();
        });
        backend().start("test");
        return checker_;
    }
    InternetChecker* checker_ = nullptr;
};

TEST_F(InternetCheckerTest, SendsNothingUnlessTheSettingsTurnItOn) {
    auto fake = std::make_unique<FakeNetwork>();
    FakeNetwork* net = fake.get();
    auto* c = start(std::move(fake), {});
    backend().runSeconds(5);
    EXPECT_TRUE(net->sent.empty());
    EXPECT_FALSE(c->internetConnectBool);
    EXPECT_FALSE(c->isPinging());
}

TEST_F(InternetCheckerTest, DefaultsToThePublicResolverOnTheDnsPort) {
    auto fake = std::make_unique<FakeNetwork>();
    FakeNetwork* net = fake.get();
    // With 2, frame one sends the probe and polls it once in vain, and frame two polls again and
    // gets the reply.
    net->replyAfterPolls = 2;
    auto* c = start(std::move(fake), {{"internet_check", "on"}});
    EXPECT_EQ(c->pingAddress, "8.8.8.8");
    EXPECT_EQ(c->pingPort, 53);
    backend().runFrames(1);
    ASSERT_EQ(net->sent.size(), 1u);
    EXPECT_EQ(net->sent[0].address, "8.8.8.8");
    EXPECT_EQ(net->sent[0].port, 53);
    EXPECT_FALSE(c->internetConnectBool);  // first poll: no reply yet
    backend().runFrames(1);
    EXPECT_TRUE(c->internetConnectBool);
    EXPECT_FALSE(c->isPinging());
    backend().runSeconds(5);
    EXPECT_EQ(net->sent.size(), 1u);  // once per scene start, no retry
}

TEST_F(InternetCheckerTest, WithoutANetworkTheAnswerIsNoFromTheFirstFrame) {
    auto fake = std::make_unique<FakeNetwork>();
    FakeNetwork* net = fake.get();
    net->reach = NetworkReachability::NotReachable;
    auto* c = start(std::move(fake), {{"internet_check", "on"}});
    // The checker exists but has not run a frame yet. Without this line the field would already be
    // false and the check below would prove nothing.
    c->internetConnectBool = true;  // an earlier answer is replaced at start
    backend().runFrames(1);
    EXPECT_FALSE(c->internetConnectBool);
    EXPECT_TRUE(net->sent.empty());
}

TEST_F(InternetCheckerTest, CarrierDataCountsAsANetwork) {
    auto fake = std::make_unique<FakeNetwork>();
    FakeNetwork* net = fake.get();
    net->reach = NetworkReachability::ReachableViaCarrierDataNetwork;
    start(std::move(fake), {{"internet_check", "on"}, {"ping_address", "127.0.0.1"}});
    backend().runFrames(1);
    ASSERT_EQ(net->sent.size(), 1u);
    // The address comes from the setting, so it replaces the default resolver.
    EXPECT_EQ(net->sent[0].address, "127.0.0.1");
}

TEST_F(InternetCheckerTest, ALoopbackListenerThatAcceptsIsAReply) {
    // The test need not call accept: the system completes the connection from the listen queue
    // while the test only runs frames.
    LoopbackPort listener(true);
    ASSERT_TRUE(listener.ok());
    auto network = std::make_unique<LoopbackNetwork>();
    LoopbackNetwork* net = network.get();
    auto* c = start(std::move(network), {{"internet_check", "on"},
                                         {"ping_address", "127.0.0.1"},
                                         {"ping_port", std::to_string(listener.port())}});
    // The probe uses a real socket, so its answer may take more than one poll.
    backend().runFrames(10);
    EXPECT_EQ(net->pings, 1);
    EXPECT_TRUE(c->internetConnectBool);
    EXPECT_FALSE(c->isPinging());
}

TEST_F(InternetCheckerTest, APortThatNeverAnswersIsGivenUpAtFourSeconds) {
    // A refused connect is no reply, yet it does not end the wait early either: the checker keeps
    // pinging up to its limit.
    LoopbackPort closed(false);
    ASSERT_TRUE(closed.ok());
    auto* c =
        start(std::make_unique<LoopbackNetwork>(), {{"internet_check", "on"},
                                                    {"ping_address", "127.0.0.1"},
                                                    {"ping_port", std::to_string(closed.port())}});
    backend().runFrames(1);  // the scene starts and the probe goes out
    ASSERT_TRUE(c->isPinging());
    // The frame that sent the probe is time zero. At 60 frames a second, 239 more make 3.983 s and
    // 240 make 4.0 s, so the two checks sit on either side of the limit.
    backend().runFrames(239);  // 3.983 s after the probe
    EXPECT_TRUE(c->isPinging());
    EXPECT_FALSE(c->internetConnectBool);
    backend().runFrames(1);  // 4.0 s
    EXPECT_FALSE(c->isPinging());
    EXPECT_FALSE(c->internetConnectBool);
}

}  // namespace
}  // namespace pipoca::game::testing
