// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Content that is broken or absurd reaches the SDL drawing layer: a picture cut short inside a
// chunk, a name of fifty thousand letters. The frame still draws, with one error line or a
// shortened label, and nothing waits or grows without bound.

#include <gtest/gtest.h>

#include <fstream>

#include "../support/png_fixture.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "sdl_test_util.h"
#include "support/canvas_fixture.h"

using namespace pipoca::platform;
using pipoca::testing::fullCanvas;
using namespace sdltest;

namespace {

// Each test hands show a builder that fills a bare canvas; show registers it as the start-up
// scene, starts the engine and draws, and the test then inspects what is left behind: captured log
// lines in one case, the size of a text image in the other. The backend lives in the fixture, so a
// test can draw again or query the drawer after show returns.
struct HostileContentTest : ::testing::Test {
    std::unique_ptr<SdlBackend> b;
    void SetUp() override {
        // Offscreen at the design size, so one design unit is one pixel and the sizes below hold
        // for both. A failed init is fatal here, which keeps the test body from running.
        b = makeBackend(true, 1280, 720);
        std::string err;
        ASSERT_EQ(b->init(err), SdlBackend::InitResult::Ok) << err;
    }
    void show(const std::function<void(Scene&, GameObject*)>& build) {
        // The builder is captured by copy because the registry keeps this lambda beyond the
        // registration call.
        b->engine().registry().add("t", [build](Scene& s) {
            GameObject* c = fullCanvas(s, "Canvas");
            build(s, c);
        });
        b->engine().registry().startupScene = "t";
        b->engine().start();
        b->step();
        b->renderFrame();
    }
};

TEST_F(HostileContentTest, APictureCutInsideAChunkDrawsNothingWithOneErrorLine) {
    std::string dir = scratchDir("hostile");
    size_t trns = 0;
    std::vector<uint8_t> png = pipoca::testing::palettePng(64, &trns);
    std::string whole = dir + "/whole.png", cut = dir + "/cut.png";
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // scene loads them.
    std::ofstream(whole, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(cut, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(trns + 2));
    // Capturing has to begin before show, which is where the pictures are first read.
    LogCapture log;
    show([&](Scene& s, GameObject* c) {
        // The intact picture is the control: a total of one error means that it loaded without
        // complaint.
        for (const std::string& path : {whole, cut}) {
            GameObject* o = s.createUI(path, c);
            o->rect().sizeDelta = {100, 100};
            auto* img = o->addComponent<Image>();
            img->sprite = Assets::sprite(path);
        }
    });
    // Filters the log afresh on each call, so the second count would include a line added by the
    // later frame.
    auto errors = [&] {
        std::vector<std::string> out;
        for (auto& l : log.lines())
            if (l.level == LogLevel::Error) out.push_back(l.text);
        return out;
    };
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "Picture " + cut + " couldn't be read: cut short inside its tRNS chunk");
    b->renderFrame();  // asked again, not read again
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(HostileContentTest, AnEndlessNameIsShortenedToATextureOfBoundedSize) {
    std::string name(50000, 'a');
    // Spaces fall at 7, 16, 25 and so on, leaving words of eight letters after a first one of
    // seven.
    for (size_t i = 7; i < name.size(); i += 9) name[i] = ' ';  // words, so it wraps too
    show([&](Scene& s, GameObject* c) {
        for (bool wrap : {false, true}) {
            GameObject* o = s.createUI(wrap ? "Wrapped" : "OneLine", c);
            o->rect().sizeDelta = {400, 100};
            auto* t = o->addComponent<Text>();
            t->text = name;
            t->fontSize = 60;
            t->wrap = wrap;
        }
    });
    for (bool wrap : {false, true}) {
        // The box's width when wrapping, 0 for a single line.
        int wrapPx = wrap ? 400 : 0;
        const TextImage* img =
            b->drawer().text().get(name, FontFace::RoundedBold, 60, 0, wrapPx, TextAlign::Center,
                                   Color::black(), Color::black());
        ASSERT_NE(img, nullptr);
        EXPECT_LE(img->w, 4096);
        EXPECT_LE(img->h, 2048);
        // The lower bounds catch a label cut to almost nothing: wrapped text must fill most of its
        // 400 pixels, while the single line may run well past its box.
        EXPECT_GT(img->w, wrap ? 300 : 2000) << "shortened, not dropped";
    }
}

}  // namespace
