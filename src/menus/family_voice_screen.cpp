// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/family_voice_screen.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/grownup_settings.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/capture.h"
#include "platform/engine.h"
#include "platform/family_voice.h"
#include "platform/file_exchange.h"
#include "platform/log.h"
#include "ui/kit.h"

namespace pipoca::game {

using platform::Assets;
using platform::Engine;
using platform::FamilyVoice;
using platform::FileExchange;
using platform::Log;

namespace {

// Runs the page where a grown-up records clips in their own voice. A take moves through three
// states: Idle, Counting while the microphone gets ready and the count runs, and Recording until a
// pause or the time limit, after which it is processed, saved and played back. Listening,
// deleting, paging, exporting and importing are refused outside Idle. Every change to the stored
// takes is followed by forgetting the clips held under the old sound and by a refresh, which draws
// the page again from the list of takes.
constexpr platform::Color kOff = platform::Color::hex(0xadb5bd);
// Speech is anything over -34 dBFS in a 10 ms window: a room's hum stays under it.
constexpr float kSpeechRms = 0.02f;

// The path under which the game asks for a clip. It equals "voices/" + takeKey(voice) + ".ogg",
// the form built by hand where a list of takes is walked, so the two must change together.
std::string voicePath(const std::string& lang, const std::string& voice) {
    return "voices/" + lang + "/" + voice + ".ogg";
}

// The last part of a path: "voices/en" gives "en", and a name without a slash comes back whole.
std::string folderName(const std::string& voices) {
    auto slash = voices.rfind('/');
    return slash == std::string::npos ? voices : voices.substr(slash + 1);
}

}  // namespace

// The language is read once, here. The groups are not changed afterwards, which keeps the pointers
// given out by clipAt() valid.
void FamilyVoiceScreenScript::awake() {
    lang_ = folderName(currentLanguage().voices);
    groups_ = spokenClips(lang_);
}

void FamilyVoiceScreenScript::start() {
    GameManagerScript::Instance().SetCurrentScreen(scenes::kFamilyVoice);
    setMenuMusicLevel();
    if (countCard) countCard->SetActive(false);
    if (groups_.empty()) say(text("family.no_clips"), true);
    // Takes an older version kept as WAV become small Ogg Opus files, once.
    if (!grownups::familyVoiceDir().empty()) {
        FamilyVoice takes(grownups::familyVoiceDir());
        std::string error;
        // Below zero means failure, zero that there was nothing to turn, and above zero how many
        // files changed and so need their held clips forgotten.
        int turned = takes.upgrade(error);
        if (turned < 0) Log::error("Family voice: " + error);
        if (turned > 0) {
            Log::info("Family voice: " + std::to_string(turned) + " older takes kept as Ogg Opus");
            for (const auto& k : takes.list()) Assets::forget("voices/" + k + ".ogg");
        }
    }
    refresh();
}

// Covers the scene going away in the middle of a take, when the microphone would otherwise stay
// open.
void FamilyVoiceScreenScript::onDestroy() {
    stopListening();
}

// The engine's own exchange if it has one. Otherwise a folder exchange is made on first use and
// kept, working in the folder that holds the takes' folder: "/data/game/family" gives
// "/data/game", and a path without a slash gives ".".
FileExchange& FamilyVoiceScreenScript::files() {
    if (FileExchange* f = Engine::get().files()) return *f;
    if (!ownFiles_) {
        std::string dir = grownups::familyVoiceDir();
        auto slash = dir.rfind('/');
        ownFiles_ = std::make_unique<platform::FolderExchange>(
            slash == std::string::npos ? std::string(".") : dir.substr(0, slash));
    }
    return *ownFiles_;
}

// Turns a row on the screen into a clip, or null where the last page has no more. With three rows
// to a page, row 1 of page_ 2 is clip 2 * 3 + 1 = 7. The row actions all start here, so an empty
// row does nothing.
const SpokenClip* FamilyVoiceScreenScript::clipAt(int row) const {
    if (group_ < 0 || group_ >= static_cast<int>(groups_.size())) return nullptr;
    const auto& clips = groups_[static_cast<size_t>(group_)].clips;
    int i = page_ * kRowsPerPage + row;
    if (row < 0 || row >= kRowsPerPage || i >= static_cast<int>(clips.size())) return nullptr;
    return &clips[static_cast<size_t>(i)];
}

int FamilyVoiceScreenScript::pages() const {
    if (groups_.empty()) return 1;
    int n = static_cast<int>(groups_[static_cast<size_t>(group_)].clips.size());
    // Rounds up: 7 clips at three to a page make (7 + 2) / 3 = 3 pages. An empty group still
    // counts as one page, which keeps StepPage from dividing by zero.
    return std::max(1, (n + kRowsPerPage - 1) / kRowsPerPage);
}

// The same "language/voice" form as the entries of FamilyVoice::list(), which refresh() searches
// for it.
std::string FamilyVoiceScreenScript::takeKey(const std::string& voice) const {
    return lang_ + "/" + voice;
}

// Draws everything from the list of takes and the current state, keeping no tally between calls.
// It must therefore be called after a change of group, page, takes or state_.
void FamilyVoiceScreenScript::refresh() {
    FamilyVoice takes(grownups::familyVoiceDir());
    std::vector<std::string> have = takes.list();
    auto has = [&](const std::string& voice) {
        // A binary search, so it relies on list() coming back sorted; in any other order takes
        // would be missed.
        return std::binary_search(have.begin(), have.end(), takeKey(voice));
    };
    int total = 0, recorded = 0;
    for (const auto& g : groups_)
        for (const auto& c : g.clips) {
            ++total;
            if (has(c.voice)) ++recorded;
        }
    if (progressText)
        progressText->text = textWith(
            "family.progress", {{"n", std::to_string(recorded)}, {"m", std::to_string(total)}});
    if (groupText && !groups_.empty()) {
        const auto& g = groups_[static_cast<size_t>(group_)];
        int done = 0;
        for (const auto& c : g.clips)
            if (has(c.voice)) ++done;
        groupText->text = textWith("family.group", {{"name", text(g.nameKey)},
                                                    {"n", std::to_string(done)},
                                                    {"m", std::to_string(g.clips.size())}});
    }
    if (pageText)
        pageText->text = textWith(
            "family.page", {{"n", std::to_string(page_ + 1)}, {"m", std::to_string(pages())}});
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        RowView& v = rows[static_cast<size_t>(r)];
        const SpokenClip* c = clipAt(r);
        if (v.row) v.row->SetActive(c != nullptr);
        if (!c) continue;
        bool take = has(c->voice);
        if (v.text) v.text->text = c->text;
        if (v.done) v.done->SetActive(take);
        // Outside Idle the buttons stop reacting but keep their colours, since grey stands for "no
        // take" and not for "busy".
        if (v.ours) v.ours->interactable = take && state_ == State::Idle;
        if (v.remove) v.remove->interactable = take && state_ == State::Idle;
        if (v.oursFill) v.oursFill->color = take ? ui::palette::green : kOff;
        if (v.removeFill) v.removeFill->color = take ? ui::palette::orange : kOff;
    }
}

void FamilyVoiceScreenScript::say(const std::string& message, bool fault) {
    if (!statusText) return;
    statusText->text = message;
    statusText->color = fault ? platform::Color::hex(0xc92a2a) : platform::Color::hex(0x2b8a3e);
}

void FamilyVoiceScreenScript::StepGroup(int delta) {
    if (state_ != State::Idle || groups_.empty()) return;
    SoundManager::PlaySFX(clickSFX, false);
    int n = static_cast<int>(groups_.size());
    // Wraps both ways. In C++ -1 % 5 is -1, so n is added and the remainder taken again: from
    // group 0 of 5 a step back gives (-1 + 5) % 5 = 4.
    group_ = ((group_ + delta) % n + n) % n;
    // The new group may have fewer pages than the one just left.
    page_ = 0;
    refresh();
}

void FamilyVoiceScreenScript::StepPage(int delta) {
    if (state_ != State::Idle) return;
    SoundManager::PlaySFX(clickSFX, false);
    int n = pages();
    page_ = ((page_ + delta) % n + n) % n;
    refresh();
}

void FamilyVoiceScreenScript::Listen(int row) {
    const SpokenClip* c = clipAt(row);
    if (!c || state_ != State::Idle) return;
    // The game's own voice by its full path, which a take never stands in for.
    auto clip = Assets::clip(Assets::resolve(voicePath(lang_, c->voice)));
    if (!clip) return;
    // Holds the last clip started from this page, in place of the one before.
    playing_.assign(1, clip);
    SoundManager::PlaySFX(clip, true);
}

void FamilyVoiceScreenScript::PlayOurs(int row) {
    const SpokenClip* c = clipAt(row);
    if (!c || state_ != State::Idle) return;
    FamilyVoice takes(grownups::familyVoiceDir());
    if (!takes.has(lang_, c->voice)) return;
    // Loaded by the take's own path, so what is heard is the recording itself. If it exists but
    // gives no clip, the grown-up is told that it is damaged.
    auto clip = Assets::clip(takes.takePath(lang_, c->voice));
    if (!clip) {
        say(text("family.damaged"), true);
        return;
    }
    playing_.assign(1, clip);
    SoundManager::PlaySFX(clip, true);
}

void FamilyVoiceScreenScript::Delete(int row) {
    const SpokenClip* c = clipAt(row);
    if (!c || state_ != State::Idle) return;
    SoundManager::PlaySFX(clickSFX, false);
    FamilyVoice takes(grownups::familyVoiceDir());
    std::string error;
    if (!takes.remove(lang_, c->voice, error)) {
        Log::error("Family voice: " + error);
        say(text("family.save_failed"), true);
        return;
    }
    Log::info("Family voice: deleted " + takeKey(c->voice));
    // A take may be held under two names: its own path, used by PlayOurs, and the game's path,
    // where it stood in for the built-in voice. Without the second line the game could go on
    // playing the deleted take.
    Assets::forget(takes.takePath(lang_, c->voice));
    Assets::forget(voicePath(lang_, c->voice));
    say(textWith("family.deleted", {{"text", c->text}}), false);
    refresh();
}

// Everything that can refuse comes before state_ changes, so an early return leaves the page idle
// with the music still playing. Success here just starts the count; update() carries the take on
// from there.
void FamilyVoiceScreenScript::Record(int row) {
    const SpokenClip* c = clipAt(row);
    if (!c || state_ != State::Idle) return;
    SoundManager::PlaySFX(clickSFX, false);
    if (grownups::familyVoiceDir().empty()) {
        say(text("family.save_failed"), true);
        return;
    }
    mic_ = Engine::get().capture();
    std::string error;
    if (!mic_) {
        Log::info("Microphone: there is none to record with");
        say(text("family.no_mic"), true);
        return;
    }
    // Asked for now, when the grown-up presses record: a browser asks for the microphone here.
    if (!mic_->open(error)) {
        Log::info("Microphone: cannot be opened (" + error + ")");
        mic_ = nullptr;
        say(text("family.mic_refused"), true);
        return;
    }
    // Kept for the whole take: finish() saves under this name and the prompt uses this text,
    // without looking at the row again.
    recording_ = c->voice;
    recordingText_ = c->text;
    state_ = State::Counting;
    clock_ = 0;
    take_.clear();
    // The music would be in the take.
    SoundManager::SetBGMVolume(0);
    say("", false);
    if (countCard) {
        countCard->SetActive(true);
        if (countSay) countSay->text = textWith("family.say", {{"text", c->text}});
        if (countText) countText->text = "3";
        // The level means nothing until recording starts, so the bar waits hidden through the
        // count.
        if (levelBar) levelBar->SetActive(false);
    }
    // Comes after state_ has changed, which is what disables the row buttons for the length of the
    // take.
    refresh();
}

// Can be called repeatedly: once mic_ is null there is nothing left to close. Leaving the page
// relies on this, as onDestroy() calls it again.
void FamilyVoiceScreenScript::stopListening() {
    if (mic_) mic_->close();
    mic_ = nullptr;
}

// However a take ends: the microphone closed, the count card gone and the music back.
void FamilyVoiceScreenScript::endTake() {
    stopListening();
    // The row buttons stay disabled until the caller refreshes, because that is where state_ is
    // read.
    state_ = State::Idle;
    if (countCard) countCard->SetActive(false);
    setMenuMusicLevel();
}

// One step per frame. The checks that can end a take come first, then the wait for the microphone,
// then the clock; each branch returns, so a frame does the work of a single state.
void FamilyVoiceScreenScript::update() {
    float dt = Engine::get().deltaTime();
    if (state_ == State::Idle) {
        // A chosen file may take many frames to arrive, so the question is asked again each frame,
        // whether the panel is still open or not.
        if (importing_) pollImport();
        bool back = backKeyPressed();
        // Back closes the panel first; it takes a second press to leave the page.
        if (back && movePanel && movePanel->activeSelf())
            CloseMove();
        else if (back)
            GotoPreviousScreen();
        return;
    }
    if (backKeyPressed()) {  // a take can be called off, as a tap outside would not
        endTake();
        say(text("family.cancelled"), false);
        refresh();
        return;
    }
    std::string why;
    // Has to come before the wait below. That branch returns while the microphone is not ready, so
    // a refusal would otherwise leave the hourglass up until back is pressed.
    if (mic_ && mic_->failed(why)) {  // a browser's user said no, or the device went away
        Log::info("Microphone: cannot be opened (" + why + ")");
        endTake();
        say(text("family.mic_refused"), true);
        refresh();
        return;
    }
    if (state_ == State::Counting && mic_ && !mic_->ready()) {
        // The count starts once the microphone is there: a browser may be asking first.
        clock_ = 0;
        if (countText) countText->text = "\xE2\x8F\xB3";  // hourglass
        if (countSay) countSay->text = text("family.asking");
        return;
    }
    // Puts the prompt back after the wait may have replaced it with the question about the
    // microphone.
    if (state_ == State::Counting && countSay)
        countSay->text = textWith("family.say", {{"text", recordingText_}});
    clock_ += dt;
    if (state_ == State::Counting) {
        if (clock_ >= kCountSeconds) {
            // What the microphone heard during the count is not the take.
            if (mic_) mic_->discard();
            state_ = State::Recording;
            clock_ = 0;
            // -1 means no speech yet. The pause test needs a value of 0 or more, so a slow start
            // does not end the take.
            lastSound_ = -1;
            if (countText) countText->text = "\xF0\x9F\x8E\x99\xEF\xB8\x8F";  // microphone
            if (levelBar) levelBar->SetActive(true);
            Log::info("Family voice: recording " + takeKey(recording_));
        } else if (countText) {
            // The cast drops the fraction: 0.4 s shows 3, 1.2 s shows 2 and 2.7 s shows 1.
            countText->text = std::to_string(3 - static_cast<int>(clock_));
        }
        return;
    }
    // Recording: as much as the clock says has come in, in 10 ms windows for the pause test.
    size_t want = static_cast<size_t>(std::lround(clock_ * platform::kTakeRate));
    size_t before = take_.size();
    if (want > take_.size() && mic_) {
        take_.resize(want);
        size_t got = mic_->read(take_.data() + before, want - before);
        // Cut back to what was really read, so a short read leaves no run of zeros that would pass
        // for silence. The shortfall is asked for again next frame, as `want` covers the whole
        // take.
        take_.resize(before + got);
    }
    const size_t win = platform::kTakeRate / 100;
    float level = 0;
    // Starts at the window that was incomplete last frame, so each whole window is measured once.
    // With windows of 160 and 1000 samples before, that is 1000 - 40 = 960; a tail shorter than a
    // window waits for the next frame.
    for (size_t s = before - before % win; s + win <= take_.size(); s += win) {
        double sq = 0;
        for (size_t i = s; i < s + win; ++i) sq += static_cast<double>(take_[i]) * take_[i];
        float rms = static_cast<float>(std::sqrt(sq / static_cast<double>(win)));
        level = std::max(level, rms);
        if (rms > kSpeechRms) lastSound_ = clock_;
    }
    if (levelBar) {
        // The square root lifts quiet speech into view: a level of 0.02 fills about 0.28 of the
        // bar and 0.25 fills it. The lower limit of 0.05 keeps a sliver showing in silence.
        float shown = std::clamp(std::sqrt(level * 4.0f), 0.05f, 1.0f);
        levelBar->setLocalScale({shown, 1, 1});
    }
    // A take without speech runs to the time limit, and processTake() then judges it.
    if (clock_ >= kMaxSeconds || (lastSound_ >= 0 && clock_ - lastSound_ >= kPauseSeconds))
        finish();
}

void FamilyVoiceScreenScript::finish() {
    // First of all, so that the microphone is closed and the music is back whichever way this
    // method returns.
    endTake();
    platform::ProcessedTake t = platform::processTake(take_, platform::kTakeRate);
    take_.clear();
    const char* refusal = nullptr;
    switch (t.refusal) {
        case platform::TakeRefusal::Silent:
            refusal = "family.refused.silent";
            break;
        case platform::TakeRefusal::Clipped:
            refusal = "family.refused.clipped";
            break;
        case platform::TakeRefusal::TooShort:
            refusal = "family.refused.short";
            break;
        case platform::TakeRefusal::None:
            break;
    }
    if (refusal) {
        // Skips the common start of the key, so "family.refused.silent" is logged as "silent".
        Log::info("Family voice: " + takeKey(recording_) + " refused (" +
                  std::string(refusal + std::string("family.refused.").size()) + ")");
        say(text(refusal), true);
        refresh();
        return;
    }
    FamilyVoice takes(grownups::familyVoiceDir());
    std::string error;
    if (!takes.save(lang_, recording_, t.samples, error)) {
        Log::error("Family voice: " + error);
        say(text("family.save_failed"), true);
        refresh();
        return;
    }
    char secs[16];
    std::snprintf(secs, sizeof secs, "%.2f",
                  static_cast<double>(t.samples.size()) / platform::kTakeRate);
    Log::info("Family voice: saved " + takeKey(recording_) + " (" + secs + " s)");
    // Must happen before the clip is loaded below; a retake has the same path, and the old
    // recording could be heard instead.
    Assets::forget(takes.takePath(lang_, recording_));
    Assets::forget(voicePath(lang_, recording_));
    say(textWith("family.saved", {{"text", recordingText_}}), false);
    refresh();
    // Heard back at once, as the game will say it.
    if (auto clip = Assets::clip(takes.takePath(lang_, recording_))) {
        playing_.assign(1, clip);
        SoundManager::PlaySFX(clip, true);
    }
}

// The counterpart of say() for the move panel, with the same red for faults and green for the
// rest.
void FamilyVoiceScreenScript::tell(const std::string& message, bool fault) {
    if (!moveStatus) return;
    moveStatus->text = message;
    moveStatus->color = fault ? platform::Color::hex(0xc92a2a) : platform::Color::hex(0x2b8a3e);
}

void FamilyVoiceScreenScript::OpenMove() {
    if (state_ != State::Idle || !movePanel) return;
    SoundManager::PlaySFX(clickSFX, false);
    FileExchange& f = files();
    // Where the file goes, said before anything is pressed.
    if (moveAbout)
        moveAbout->text = f.picks() ? textWith("family.move.browser", {{"file", kVoiceFile}})
                                    : textWith("family.move.folder",
                                               {{"file", kVoiceFile}, {"folder", f.folder()}});
    // Clears the result of an earlier export or import.
    tell("", false);
    movePanel->SetActive(true);
}

void FamilyVoiceScreenScript::CloseMove() {
    if (!movePanel) return;
    SoundManager::PlaySFX(clickSFX, false);
    // A pending import is not called off: importing_ stays set, and update() goes on asking for
    // the file.
    movePanel->SetActive(false);
    refresh();
}

void FamilyVoiceScreenScript::Export() {
    if (state_ != State::Idle || importing_) return;
    SoundManager::PlaySFX(clickSFX, false);
    FamilyVoice takes(grownups::familyVoiceDir());
    FileExchange& f = files();
    std::string path = f.outPath(kVoiceFile), error;
    size_t n = 0;
    if (grownups::familyVoiceDir().empty() || takes.list().empty()) {
        tell(text("family.export.none"), true);
        return;
    }
    // The order matters: the file is written first, and if that fails the || stops before give(),
    // so no half-made file is handed over.
    if (!takes.exportAll(path, error, &n) || !f.give(kVoiceFile, error)) {
        Log::error("Family voice: " + error);
        tell(text("family.export.failed"), true);
        return;
    }
    Log::info("Family voice: exported " + std::to_string(n) + " takes to " + path);
    std::string count = textCount("family.recordings", static_cast<int64_t>(n));
    tell(f.picks() ? textWith("family.export.downloaded", {{"count", count}, {"file", kVoiceFile}})
                   : textWith("family.export.done", {{"count", count}, {"path", path}}),
         false);
}

void FamilyVoiceScreenScript::Import() {
    if (state_ != State::Idle || importing_) return;
    SoundManager::PlaySFX(clickSFX, false);
    // Blocks a second import and an export until pollImport() gets an answer, and makes update()
    // keep asking.
    importing_ = true;
    files().ask(kVoiceFile);
    if (files().picks()) tell(text("family.import.choosing"), false);
    // Asked once straight away, so an answer that is already there does not wait for the next
    // frame.
    pollImport();
}

// Waiting is the one answer that leaves importing_ set; the others clear it, which ends the asking
// and frees the buttons. Idle ends it without a message.
void FamilyVoiceScreenScript::pollImport() {
    FileExchange& f = files();
    std::string path;
    switch (f.poll(path)) {
        case FileExchange::Answer::Waiting:
            return;
        case FileExchange::Answer::Idle:
            importing_ = false;
            return;
        case FileExchange::Answer::Missing:
            importing_ = false;
            tell(f.picks() ? text("family.import.none_chosen")
                           : textWith("family.import.missing",
                                      {{"file", kVoiceFile}, {"folder", f.folder()}}),
                 true);
            return;
        case FileExchange::Answer::Ready:
            importing_ = false;
            importFrom(path, f.picks());
            return;
    }
}

void FamilyVoiceScreenScript::importFrom(const std::string& path, bool picked) {
    FamilyVoice takes(grownups::familyVoiceDir());
    std::string error;
    size_t n = 0;
    // With no folder for the takes the file is not even read, and the fault is reported as one of
    // storing.
    platform::ImportFault fault = grownups::familyVoiceDir().empty()
                                      ? platform::ImportFault::CannotStore
                                      : takes.importAll(path, error, &n);
    // The browser's copy of the chosen file is the game's to drop.
    if (picked) ::unlink(path.c_str());
    const char* refusal = nullptr;
    switch (fault) {
        case platform::ImportFault::None:
            break;
        case platform::ImportFault::Unreadable:
            refusal = "family.import.unreadable";
            break;
        case platform::ImportFault::Foreign:
            refusal = "family.import.foreign";
            break;
        case platform::ImportFault::Damaged:
            refusal = "family.import.damaged";
            break;
        case platform::ImportFault::CannotStore:
            refusal = "family.import.store_failed";
            break;
    }
    if (refusal) {
        Log::info("Family voice: import refused (" + error + ")");
        tell(text(refusal), true);
        return;
    }
    Log::info("Family voice: imported " + std::to_string(n) + " takes from " + path);
    // Clips the game holds from before play the new takes from now on.
    for (const auto& k : takes.list()) {
        Assets::forget("voices/" + k + ".ogg");
        auto slash = k.find('/');
        // Splits "language/voice" at the first slash, so a voice name may contain slashes of its
        // own.
        Assets::forget(takes.takePath(k.substr(0, slash), k.substr(slash + 1)));
    }
    tell(textWith(n == 1 ? "family.import.done.one" : "family.import.done.other",
                  {{"n", std::to_string(n)}}),
         false);
    refresh();
}

// Closes the microphone at once instead of waiting for the scene to be destroyed.
void FamilyVoiceScreenScript::GotoHomeScreen() {
    stopListening();
    clickThenGoHome(clickSFX);
}

void FamilyVoiceScreenScript::GotoPreviousScreen() {
    stopListening();
    clickThen(clickSFX, [] { GameManagerScript::Instance().GotoScene(scenes::kGrownUps); });
}

}  // namespace pipoca::game
