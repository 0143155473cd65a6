// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The family's recording screen: takes kept or refused with their message, when a take stops,
// no microphone or a refused one, deleting, calling a take off, the clip list itself, and moving
// every take to another device and back through the export and import panel.

#include "menus/family_voice_screen.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "app/grownup_settings.h"
#include "app/texts.h"
#include "content/spoken_clips.h"
#include "platform/capture.h"
#include "platform/family_voice.h"
#include "platform/file_exchange.h"
#include "platform/file_read.h"
#include "platform/prefs.h"
#include "support/scene_test.h"

namespace pipoca::game::testing {
namespace {

using platform::kTakeRate;

// A microphone that hears `sound` from the moment the take starts, then quiet (or the same
// sound for ever when `endless`).
class FakeMic : public platform::AudioCapture {
  public:
    std::vector<float> sound;
    bool endless = false, refuse = false;
    // A browser asking its user: not ready for `asking` reads of the state, then refused when
    // `refuseLater`.
    mutable int asking = 0;
    bool refuseLater = false;
    bool ready() const override { return asking == 0 || --asking == 0; }
    bool failed(std::string& why) const override {
        if (!refuseLater || asking > 0) return false;
        why = "NotAllowedError";
        return true;
    }
    int opens = 0, closes = 0;
    bool open(std::string& error) override {
        ++opens;
        pos = 0;
        if (refuse) error = "permission denied";
        return !refuse;
    }
    size_t read(float* out, size_t frames) override {
        for (size_t i = 0; i < frames; ++i, ++pos)
            out[i] = pos < sound.size() ? sound[pos] : endless ? sound[pos % sound.size()] : 0.f;
        return frames;
    }
    void close() override { ++closes; }
    size_t pos = 0;
};

std::vector<float> note(double seconds, float amp, double lead = 0.2) {
    std::vector<float> s(static_cast<size_t>((lead + seconds) * kTakeRate), 0.f);
    for (size_t i = static_cast<size_t>(lead * kTakeRate); i < s.size(); ++i)
        s[i] = amp * static_cast<float>(std::sin(2 * M_PI * 300.0 * i / kTakeRate));
    return s;
}

class FamilyVoiceScreenTest : public SceneTest {
  protected:
    FakeMic* open(bool withMic = true, const std::string& lang = "ENG") {
        Entry entry;
        entry.previous = scenes::kGrownUps;
        entry.lang = lang;
        openAs(scenes::kFamilyVoice, entry);
        engine().setPrefs(std::make_unique<platform::Prefs>(data.path + "/prefs"));
        FakeMic* mic = nullptr;
        if (withMic) {
            auto m = std::make_unique<FakeMic>();
            mic = m.get();
            engine().setCapture(std::move(m));
        }
        hb().runSeconds(0.5);
        return mic;
    }
    FamilyVoiceScreenScript* screen() { return find<FamilyVoiceScreenScript>(); }
    std::string status() { return screen()->statusText->text; }
    platform::FamilyVoice takes() { return platform::FamilyVoice(data.path + "/family-voice"); }
    TempDir data;
};

// Each take is kept or refused with the message a grown-up can act on; only a kept one is
// stored and shown as done.
TEST_F(FamilyVoiceScreenTest, ATakeIsKeptOrRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::vector<float> sound;
        const char* message;  // empty: kept
    } cases[] = {
        {"a word", note(0.7, 0.2f), ""},
        {"silence", std::vector<float>(kTakeRate, 0.f), "family.refused.silent"},
        {"too loud", std::vector<float>(kTakeRate, 1.0f), "family.refused.clipped"},
        {"a click", note(0.08, 0.3f), "family.refused.short"},
    };
    for (const auto& c : cases) {
        FakeMic* mic = open();
        mic->sound = c.sound;
        tap("Record0");
        EXPECT_EQ(screen()->state(), FamilyVoiceScreenScript::State::Counting) << c.what;
        hb().runSeconds(8);
        EXPECT_EQ(screen()->state(), FamilyVoiceScreenScript::State::Idle) << c.what;
        EXPECT_EQ(mic->closes, mic->opens) << c.what;
        const std::string voice = screen()->groups()[0].clips[0].voice;
        bool kept = !*c.message;
        EXPECT_EQ(takes().has("en", voice), kept) << c.what;
        EXPECT_EQ(screen()->rows[0].done->activeSelf(), kept) << c.what;
        EXPECT_EQ(screen()->rows[0].ours->interactable, kept) << c.what;
        if (kept)
            EXPECT_NE(screen()->progressText->text.find("1 of"), std::string::npos);
        else
            EXPECT_EQ(status(), text(c.message)) << c.what;
        std::string err;
        takes().remove("en", voice, err);
    }
}

// After the count the take stops itself: soon after the speech ends, or at 4 s when it does
// not; what is kept is the speech, trimmed.
TEST_F(FamilyVoiceScreenTest, ATakeStopsAfterAPauseOrAtFourSeconds) {
    struct Case {
        bool endless;
        double lo, hi;  // seconds from the start of the take to its end
    } cases[] = {{false, 0.2 + 0.7 + 0.7, 0.2 + 0.7 + 1.0}, {true, 3.95, 4.1}};
    for (const auto& c : cases) {
        FakeMic* mic = open();
        mic->sound = note(0.7, 0.2f);
        mic->endless = c.endless;
        tap("Record0");
        hb().runSeconds(FamilyVoiceScreenScript::kCountSeconds);
        double from = now();
        while (screen()->state() != FamilyVoiceScreenScript::State::Idle && now() - from < 6)
            hb().runFrames(1);
        EXPECT_GE(now() - from, c.lo) << c.endless;
        EXPECT_LE(now() - from, c.hi) << c.endless;
        auto clip =
            platform::Assets::clip(takes().takePath("en", screen()->groups()[0].clips[0].voice));
        ASSERT_NE(clip, nullptr);
        if (!c.endless) {
            EXPECT_LT(clip->length(), 0.7 + 0.2);  // the quiet either side is gone
        }
    }
}

// No microphone, or one the system or the browser's user refuses, is said on the screen;
// nothing is recorded.
TEST_F(FamilyVoiceScreenTest, NoMicrophoneOrARefusedOneIsSaid) {
    open(false);
    tap("Record0");
    hb().runFrames(2);
    EXPECT_EQ(screen()->state(), FamilyVoiceScreenScript::State::Idle);
    EXPECT_EQ(status(), text("family.no_mic"));

    FakeMic* mic = open();
    mic->refuse = true;
    platform::LogCapture lines;
    tap("Record0");
    hb().runFrames(2);
    EXPECT_EQ(status(), text("family.mic_refused"));
    EXPECT_TRUE(lines.contains("Microphone: cannot be opened (permission denied)"));
    EXPECT_TRUE(takes().list().empty());

    // A browser asks first: the count waits for the answer, and a later no is said too.
    for (bool refused : {false, true}) {
        mic = open();
        mic->sound = note(0.7, 0.2f);
        mic->asking = 120;  // two seconds of the screen's frames
        mic->refuseLater = refused;
        tap("Record0");
        hb().runSeconds(1.5);
        EXPECT_EQ(screen()->state(), FamilyVoiceScreenScript::State::Counting) << refused;
        EXPECT_EQ(screen()->countSay->text, text("family.asking"));
        hb().runSeconds(9);
        EXPECT_EQ(screen()->state(), FamilyVoiceScreenScript::State::Idle);
        EXPECT_EQ(status(),
                  refused ? text("family.mic_refused") : textWith("family.saved", {{"text", "A"}}));
        EXPECT_EQ(takes().list().size(), 1u);  // the first one's
    }
}

// Delete takes the family's take away (the game's voice speaks again); the back key during the
// count calls a take off and keeps the old one.
TEST_F(FamilyVoiceScreenTest, DeleteAndCallingATakeOff) {
    FakeMic* mic = open();
    mic->sound = note(0.7, 0.2f);
    tap("Record1");
    hb().runSeconds(8);
    const std::string voice = screen()->groups()[0].clips[1].voice;
    ASSERT_TRUE(takes().has("en", voice));
    std::vector<uint8_t> before;
    platform::readFile(takes().takePath("en", voice), 1 << 20, before);

    mic->sound = note(1.5, 0.1f);
    tap("Record1");
    hb().runSeconds(1);
    hb().key(platform::Key::Escape);
    hb().runFrames(2);
    EXPECT_EQ(screen()->state(), FamilyVoiceScreenScript::State::Idle);
    EXPECT_EQ(status(), text("family.cancelled"));
    EXPECT_EQ(mic->closes, mic->opens);
    std::vector<uint8_t> after;
    platform::readFile(takes().takePath("en", voice), 1 << 20, after);
    EXPECT_EQ(before, after);

    tap("Delete1");
    hb().runFrames(2);
    EXPECT_FALSE(takes().has("en", voice));
    EXPECT_FALSE(screen()->rows[1].ours->interactable);
    EXPECT_FALSE(screen()->rows[1].remove->interactable);
}

// The list holds every clip of the language once, letters first and praise after the
// introductions, each with its text in that language, and the arrows walk all of it.
TEST_F(FamilyVoiceScreenTest, EveryClipIsListedOnceInItsLanguage) {
    for (const char* lang : {"en", "pt"}) {
        auto groups = spokenClips(lang);
        ASSERT_GE(groups.size(), 5u) << lang;
        EXPECT_EQ(groups.front().id, "letters");
        std::set<std::string> voices;
        size_t n = 0;
        int intros = -1, praise = -1;
        for (size_t g = 0; g < groups.size(); ++g) {
            if (groups[g].id == "intros") intros = static_cast<int>(g);
            if (groups[g].id == "feedback") praise = static_cast<int>(g);
            for (const auto& c : groups[g].clips) {
                voices.insert(c.voice);
                ++n;
                EXPECT_FALSE(c.text.empty());
                EXPECT_TRUE(platform::Assets::exists("voices/" + std::string(lang) + "/" + c.voice +
                                                     ".ogg"))
                    << c.voice;
            }
        }
        EXPECT_EQ(voices.size(), n) << lang;
        EXPECT_GT(praise, intros);
        EXPECT_GE(intros, 0);
    }
    // Numbers in counting order, and the Portuguese texts in Portuguese.
    auto pt = spokenClips("pt");
    EXPECT_EQ(pt[1].clips[2].text, "Dois");
    EXPECT_EQ(pt[1].clips[10].text, "Dez");

    open(true, "POR");
    EXPECT_EQ(screen()->lang(), "pt");
    EXPECT_EQ(screen()->rows[0].text->text, pt[0].clips[0].text);
    for (size_t g = 1; g <= pt.size(); ++g) tap("GroupNext"), hb().runFrames(1);
    EXPECT_EQ(screen()->group(), 0);  // round again to the letters
    tap("PagePrev");
    hb().runFrames(1);
    constexpr int per = FamilyVoiceScreenScript::kRowsPerPage;
    EXPECT_EQ(screen()->page(), (static_cast<int>(pt[0].clips.size()) + per - 1) / per - 1);
}

// A browser's way: the grown-up picks a file, some frames later, or gives up.
class PickingFiles : public platform::FileExchange {
  public:
    std::string outPath(const std::string& name) const override { return folder + "/" + name; }
    bool give(const std::string& name, std::string&) override {
        given.push_back(name);
        return true;
    }
    void ask(const std::string&) override { waiting = 30; }
    Answer poll(std::string& path) override {
        if (waiting < 0) return Answer::Idle;
        if (waiting-- > 0) return Answer::Waiting;
        if (picked.empty()) return Answer::Missing;
        path = picked;
        return Answer::Ready;
    }
    bool picks() const override { return true; }
    std::string folder, picked;
    std::vector<std::string> given;
    int waiting = -1;
};

class FamilyVoiceMoveTest : public FamilyVoiceScreenTest {
  protected:
    void TearDown() override {
        engine().setFiles(nullptr);
        FamilyVoiceScreenTest::TearDown();
    }
    std::string move() { return screen()->moveStatus->text; }
    void press(const char* name) {
        tap(name);
        hb().runFrames(2);
    }
    TempDir out;
};

// On the desktop the file goes to one folder, said on the panel, and comes back from it; a file
// that is not the game's, or a damaged one, is said and changes nothing.
TEST_F(FamilyVoiceMoveTest, ExportAndImportThroughTheFolderTheyAreToldOf) {
    FakeMic* mic = open();
    engine().setFiles(std::make_unique<platform::FolderExchange>(out.path));
    press("MoveButton");
    ASSERT_TRUE(screen()->movePanel->activeSelf());
    EXPECT_NE(screen()->moveAbout->text.find(out.path), std::string::npos);
    press("ExportButton");
    EXPECT_EQ(move(), text("family.export.none"));
    const std::string file = out.path + "/" + FamilyVoiceScreenScript::kVoiceFile;
    EXPECT_FALSE(platform::FamilyVoice(out.path).has("x", "y"));
    press("MoveClose");
    EXPECT_FALSE(screen()->movePanel->activeSelf());

    mic->sound = note(0.7, 0.2f);
    tap("Record0");
    hb().runSeconds(8);
    tap("Record1");
    hb().runSeconds(8);
    ASSERT_EQ(takes().list().size(), 2u);
    press("MoveButton");
    press("ExportButton");
    EXPECT_EQ(move(), textWith("family.export.done",
                               {{"count", textCount("family.recordings", 2)}, {"path", file}}));

    // Another device: no takes yet, and the file in its folder.
    std::string bundle;
    ASSERT_TRUE(platform::readFile(file, 1 << 20, bundle).ok());
    struct Case {
        std::string bytes;
        const char* message;
        size_t takes;
    } cases[] = {
        {"", "family.import.missing", 0},
        {"a letter to grandma", "family.import.foreign", 0},
        {bundle.substr(0, bundle.size() - 20), "family.import.damaged", 0},
        {bundle, "family.import.done.other", 2},
    };
    for (const auto& c : cases) {
        std::remove(file.c_str());
        if (!c.bytes.empty()) {
            std::string err;
            ASSERT_TRUE(platform::writeFileAtomic(file, c.bytes, err)) << err;
        }
        std::filesystem::remove_all(data.path + "/family-voice");
        open();
        engine().setFiles(std::make_unique<platform::FolderExchange>(out.path));
        press("MoveButton");
        press("ImportButton");
        std::string want = std::string(c.message) == "family.import.missing"
                               ? textWith(c.message, {{"file", FamilyVoiceScreenScript::kVoiceFile},
                                                      {"folder", out.path}})
                           : c.takes ? textWith(c.message, {{"n", "2"}})
                                     : text(c.message);
        EXPECT_EQ(move(), want) << c.message;
        EXPECT_EQ(takes().list().size(), c.takes) << c.message;
    }
    EXPECT_NE(screen()->progressText->text.find("2 of"), std::string::npos);
    // The back key closes the panel before it leaves the screen.
    hb().key(platform::Key::Escape);
    hb().runFrames(2);
    EXPECT_FALSE(screen()->movePanel->activeSelf());
    EXPECT_EQ(engine().activeSceneName(), scenes::kFamilyVoice);
}

// In a browser the file is downloaded, and import waits for the grown-up's choice of a file;
// none chosen is said, and nothing changes.
TEST_F(FamilyVoiceMoveTest, ABrowserDownloadsAndWaitsForTheChosenFile) {
    FakeMic* mic = open();
    auto files = std::make_unique<PickingFiles>();
    PickingFiles* f = files.get();
    f->folder = out.path;
    engine().setFiles(std::move(files));
    mic->sound = note(0.7, 0.2f);
    tap("Record0");
    hb().runSeconds(8);
    press("MoveButton");
    EXPECT_EQ(screen()->moveAbout->text,
              textWith("family.move.browser", {{"file", FamilyVoiceScreenScript::kVoiceFile}}));
    press("ExportButton");
    EXPECT_EQ(f->given, (std::vector<std::string>{FamilyVoiceScreenScript::kVoiceFile}));
    EXPECT_EQ(move(), textWith("family.export.downloaded",
                               {{"count", textCount("family.recordings", 1)},
                                {"file", FamilyVoiceScreenScript::kVoiceFile}}));
    std::string err;
    ASSERT_TRUE(takes().remove("en", screen()->groups()[0].clips[0].voice, err));

    press("ImportButton");
    EXPECT_EQ(move(), text("family.import.choosing"));
    hb().runSeconds(1);
    EXPECT_EQ(move(), text("family.import.none_chosen"));
    EXPECT_TRUE(takes().list().empty());
    f->picked = f->outPath(FamilyVoiceScreenScript::kVoiceFile);
    press("ImportButton");
    hb().runSeconds(1);
    EXPECT_EQ(move(), textWith("family.import.done.one", {{"n", "1"}}));
    EXPECT_EQ(takes().list().size(), 1u);
}

}  // namespace
}  // namespace pipoca::game::testing
