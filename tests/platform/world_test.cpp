// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/render.h"

using namespace pipoca::platform;

namespace {

// Checks the world side of the engine without a window: camera mapping, collider picking, trails,
// particles, animation, messages between components and fades of world pictures. The fixture opens
// a scene that holds only an orthographic camera and runs one frame. Each test then adds its own
// objects to the active scene, steps time in frames or seconds, and reads the result straight from
// the components. The camera stands off the origin at (2, 1, -10), so a mapping that ignored its
// position would fail.
struct WorldTest : ::testing::Test {
    HeadlessBackend hb;
    Camera* cam = nullptr;
    void SetUp() override {
        hb.engine().registry().add("w", [this](Scene& s) {
            GameObject* c = s.createObject("Main Camera");
            c->setLocalPosition({2, 1, -10});
            cam = c->addComponent<Camera>();
            cam->orthographicSize = 5;
        });
        hb.start("w");
        hb.runFrames(1);
    }
};

TEST_F(WorldTest, ScreenPointsMapThroughTheOrthographicCamera) {
    EXPECT_EQ(Camera::main(), cam);
    // The z given is the distance in front of the camera: -10 + 10 puts the point at world z = 0.
    Vec3 centre = cam->screenToWorldPoint({640, 360, 10});
    EXPECT_NEAR(centre.x, 2, 1e-5);
    EXPECT_NEAR(centre.y, 1, 1e-5);
    EXPECT_NEAR(centre.z, 0, 1e-5);
    Vec3 top = cam->screenToWorldPoint({640, 720, 0});
    EXPECT_NEAR(top.y, 6, 1e-5);  // half the view height above the camera
    // The view is 10 units high over 720 pixels, so half its width is 5 * 1280 / 720, about 8.89.
    // World x = 10.89 is then the right edge, pixel 1280.
    Vec3 back = cam->worldToScreenPoint({2 + 5.0f * 1280 / 720, 1, 0});
    EXPECT_NEAR(back.x, 1280, 1e-2);

    // Orthographic rays all run parallel to the camera's forward, so the bottom-left corner
    // changes where the ray starts but not its direction.
    Ray ray = cam->screenPointToRay({0, 0, 0});
    EXPECT_EQ(ray.direction, cam->forward());
    // The plane lies at z = 0 facing the camera. The ray starts at z = -10, so it enters after 10
    // units, at x = 2 - 8.89 and y = 1 - 5 = -4.
    Plane plane({0, 0, -1}, {0, 0, 0});
    float enter = 0;
    ASSERT_TRUE(plane.raycast(ray, enter));
    EXPECT_NEAR(enter, 10, 1e-4);
    Vec3 hit = ray.getPoint(enter);
    EXPECT_NEAR(hit.x, 2 - 5.0f * 1280 / 720, 1e-3);
    EXPECT_NEAR(hit.y, -4, 1e-4);
    EXPECT_FALSE(Plane({1, 0, 0}, {0, 0, 0}).raycast(ray, enter));  // parallel
}

TEST_F(WorldTest, OverlapPointHonoursLayersScaleAndActivity) {
    Scene& s = *hb.engine().activeScene();
    GameObject* dot = s.createObject("dot");
    dot->setLocalPosition({1, 1, 0});
    dot->setLocalScale({2, 2, 1});
    // A layer is an index while the query takes a bit mask, so layer 8 answers to 1 << 8 and not
    // to 1 << 3.
    dot->layer = 8;
    auto* col = dot->addComponent<CircleCollider2D>();
    // With the scale of 2 the circle reaches from x = 0 to x = 2, which puts 1.9 inside and 2.1
    // outside.
    col->radius = 0.5f;
    EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 1}, 1 << 8), col);  // radius 1 after the scale
    EXPECT_EQ(Physics2D::OverlapPoint({2.1f, 1}, 1 << 8), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, 1 << 3), nullptr);
    GameObject* top = s.createObject("top");
    top->setLocalPosition({1, 1, 0});
    top->layer = 8;
    auto* col2 = top->addComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, ~0), col2);  // the later object is on top
    top->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, ~0), col);
}

TEST_F(WorldTest, TrailRecordsThePathAndForgetsOldPoints) {
    GameObject* pen = hb.engine().activeScene()->createObject("pen");
    auto* trail = pen->addComponent<TrailRenderer>();
    trail->time = 0.5f;
    hb.runFrames(1);
    for (int i = 0; i < 10; ++i) {
        // The first pass leaves the pen at the origin where it already was, so the eleven frames
        // so far see ten different positions, 0 to 0.9.
        pen->setLocalPosition({i * 0.1f, 0, 0});
        hb.runFrames(1);
    }
    EXPECT_EQ(trail->points().size(), 10u);
    hb.runFrames(1);  // standing still adds nothing
    EXPECT_EQ(trail->points().size(), 10u);
    hb.runSeconds(1);
    // A full second is twice the trail's time, so the path has expired; one point may remain.
    EXPECT_LE(trail->points().size(), 1u);
}

TEST_F(WorldTest, ParticlesBurstAfterTheirStartDelayAndFade) {
    GameObject* fx = hb.engine().activeScene()->createObject("fx");
    auto* ps = fx->addComponent<ParticleSystem>();
    ps->startDelay = 0.25f;
    ps->burstCount = 12;
    ps->lifetime = 0.5f;
    hb.runFrames(1);
    ps->Play();
    EXPECT_TRUE(ps->particles().empty());
    // 0.3 s is past the 0.25 s delay but before the burst dies at about 0.75 s. The further second
    // below goes beyond that, and with nothing left alive the system reports that it has stopped.
    hb.runSeconds(0.3);
    EXPECT_EQ(ps->particles().size(), 12u);
    hb.runSeconds(1);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(WorldTest, AnimatorFollowsBoolTransitionsAndClipsSampleKeys) {
    GameObject* o = hb.engine().activeScene()->createObject("grandpa");
    auto walk = std::make_shared<AnimationClip>();
    walk->name = "walk";
    walk->length = 1;
    walk->loop = true;
    // The scale keys go from 1 at 0 s to 3 at 1 s, so half a second of walking should read about
    // 2.
    walk->tracks.push_back({"",
                            TweenProperty::Scale,
                            {{0, Vec4Like::of(Vec3{1, 1, 1})}, {1, Vec4Like::of(Vec3{3, 3, 1})}}});
    auto* anim = o->addComponent<Animator>();
    // A state may have no clip: idle is entered and left like any other but has nothing to play.
    anim->states["idle"] = nullptr;
    anim->states["walk"] = walk;
    anim->defaultState = "idle";
    anim->transitions.push_back({"idle", "walk", "isWalking", true});
    anim->transitions.push_back({"walk", "idle", "isWalking", false});
    hb.runFrames(1);
    EXPECT_EQ(anim->currentState(), "idle");
    anim->SetBool("isWalking", true);
    // The transition happens inside SetBool; no frame has to run before the new state can be read.
    EXPECT_EQ(anim->currentState(), "walk");
    hb.runSeconds(0.5);
    EXPECT_NEAR(o->localScale().x, 2, 0.05);
    anim->SetBool("isWalking", false);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_FALSE(anim->GetBool("isWalking"));

    int ended = 0;
    auto pop = std::make_shared<AnimationClip>();
    pop->length = 0.5f;
    pop->tracks.push_back(
        {"", TweenProperty::Rotation, {{0, Vec4Like::of(0.f)}, {0.5f, Vec4Like::of(90.f)}}});
    // The event sits exactly on the clip's end, where it must fire once, neither skipped nor
    // repeated. It holds a reference to a local, so the clip must not play on after this test
    // returns.
    pop->events.push_back({0.5f, [&] { ++ended; }});
    auto* player = o->addComponent<Animation>();
    player->clips.push_back(pop);
    player->Play();
    hb.runSeconds(1);
    // The last key's value stays on the object after the clip has ended.
    EXPECT_FLOAT_EQ(o->localRotation(), 90);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->isPlaying());
}

// Not a Component itself, so whether a component is a Greeter can only be found out at run time,
// through its other base.
struct Greeter {
    virtual ~Greeter() = default;
    virtual void greet() = 0;
};
struct Friendly : Component, Greeter {
    int greeted = 0;
    void greet() override { ++greeted; }
};
// Placed between two Friendly components to show that one without the interface is passed over and
// does not end the search.
struct Shy : Component {};

TEST_F(WorldTest, MessagesReachEveryComponentThatImplementsTheInterface) {
    GameObject* o = hb.engine().activeScene()->createObject("o");
    auto* a = o->addComponent<Friendly>();
    o->addComponent<Shy>();
    auto* b = o->addComponent<Friendly>();
    sendMessage<Greeter>(o, [](Greeter& g) { g.greet(); });
    EXPECT_EQ(a->greeted, 1);
    EXPECT_EQ(b->greeted, 1);
    sendMessage<Greeter>(nullptr, [](Greeter& g) { g.greet(); });  // nothing to call
}

}  // namespace

namespace {

TEST_F(WorldTest, InkTrailIsACurveThroughEveryRecordedPoint) {
    GameObject* pen = hb.engine().activeScene()->createObject("pen");
    auto* trail = pen->addComponent<TrailRenderer>();
    // Long enough that no point expires while the test runs.
    trail->time = 1e6f;
    trail->smoothing = 6;
    // A fast finger: a quarter circle in five frames.
    const int n = 5;
    for (int i = 0; i <= n; ++i) {
        // 1.5708 is about a quarter turn in radians, so each of the five steps covers 18 degrees
        // of the unit circle.
        float a = 1.5708f * static_cast<float>(i) / n;
        pen->setLocalPosition({std::cos(a), std::sin(a), 0});
        hb.runFrames(1);
    }
    ASSERT_EQ(trail->points().size(), static_cast<size_t>(n + 1));
    std::vector<Vec3> path = trail->drawnPath();
    // Five gaps of six pieces each plus the closing point make 31. Every sixth point is a recorded
    // one, in the opposite order to points(), hence the n - i below.
    ASSERT_EQ(path.size(), static_cast<size_t>(n * 6 + 1));
    // Newest first, through every recorded point, and the in-between points lie on the arc.
    for (int i = 0; i <= n; ++i)
        EXPECT_LT(Vec3::distance(path[i * 6], trail->points()[n - i].position), 1e-5f);
    // A straight chord over 18 degrees dips to cos 9°, about 0.988, in its middle. That misses the
    // 0.01 tolerance, so joining the points with straight lines would fail here.
    for (const Vec3& p : path) EXPECT_NEAR(p.length(), 1.0f, 0.01f);
    trail->smoothing = 0;
    EXPECT_EQ(trail->drawnPath().size(), static_cast<size_t>(n + 1));
}

TEST_F(WorldTest, AuthoredTweensFadeWorldPictures) {
    GameObject* o = hb.engine().activeScene()->createObject("picture");
    auto* sprite = o->addComponent<SpriteRenderer>();
    auto* fade = o->addComponent<TweenAnimation>();
    // This property also drives the alpha of a SpriteRenderer, not just that of a UI Image.
    // Nothing here starts the tween; it plays by itself.
    fade->property = TweenProperty::ImageAlpha;
    fade->from = Vec4Like::of(0.f);
    fade->to = Vec4Like::of(1.f);
    fade->duration = 0.5f;
    fade->ease = Ease::Linear;
    // Half of the 0.5 s duration, so the linear fade stands near 0.5. The next wait runs past the
    // end, where the value must hold at 1.
    hb.runSeconds(0.25);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    hb.runSeconds(0.5);
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-4);
}

}  // namespace
