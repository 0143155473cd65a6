// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family's recording screen, reached from the grown-ups' corner: every clip the game speaks
// in the current language, a page of one group at a time, each with the game's own voice, and
// record, play and delete of the family's take. A take starts after a 3-2-1 count and stops by
// itself after a pause once speech was heard, or after 4 s; it is trimmed, levelled and kept,
// or refused with a message saying why. A panel moves every take to another device as one file
// (Export) and brings such a file's takes in (Import).

#include <memory>
#include <string>
#include <vector>

#include "content/spoken_clips.h"
#include "platform/file_exchange.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::platform {
class AudioClip;
class AudioCapture;
class GameObject;
}  // namespace pipoca::platform

namespace pipoca::game {

class FamilyVoiceScreenScript : public platform::Component {
  public:
    static constexpr int kRowsPerPage = 3;
    static constexpr float kCountSeconds = 3.0f;
    static constexpr float kMaxSeconds = 4.0f;
    // Quiet this long after speech ends the take.
    static constexpr float kPauseSeconds = 0.8f;

    enum class State { Idle, Counting, Recording };

    // One line of the page, set by the scene.
    struct RowView {
        platform::GameObject* row = nullptr;
        platform::Text* text = nullptr;
        platform::GameObject* done = nullptr;  // the tick of a clip that has a take
        platform::Button* ours = nullptr;
        platform::Button* remove = nullptr;
        platform::Image* oursFill = nullptr;
        platform::Image* removeFill = nullptr;
    };
    std::vector<RowView> rows;
    platform::Text* groupText = nullptr;
    platform::Text* pageText = nullptr;
    platform::Text* progressText = nullptr;
    platform::Text* statusText = nullptr;
    platform::GameObject* countCard = nullptr;  // the 3-2-1 and the level while recording
    platform::Text* countText = nullptr;
    platform::Text* countSay = nullptr;
    platform::GameObject* levelBar = nullptr;
    std::shared_ptr<platform::AudioClip> clickSFX;
    // The panel that moves the takes: its explanation of where the file goes and its message.
    platform::GameObject* movePanel = nullptr;
    platform::Text* moveAbout = nullptr;
    platform::Text* moveStatus = nullptr;
    // The one file the takes travel in, whichever way.
    static constexpr const char* kVoiceFile = "pipoca-family-voice.pipoca";

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Handlers bound in the scene.
    void StepGroup(int delta);
    void StepPage(int delta);
    void Listen(int row);
    void Record(int row);
    void PlayOurs(int row);
    void Delete(int row);
    void OpenMove();
    void CloseMove();
    void Export();
    void Import();
    void GotoHomeScreen();
    void GotoPreviousScreen();

    State state() const { return state_; }
    const std::vector<SpokenGroup>& groups() const { return groups_; }
    int group() const { return group_; }
    int page() const { return page_; }
    // The voice folder name of the language being recorded ("en").
    const std::string& lang() const { return lang_; }

    void refresh();

  private:
    const SpokenClip* clipAt(int row) const;
    int pages() const;
    void say(const std::string& message, bool fault);
    void finish();
    void stopListening();
    void endTake();
    std::string takeKey(const std::string& voice) const;
    platform::FileExchange& files();
    void tell(const std::string& message, bool fault);
    void pollImport();
    void importFrom(const std::string& path, bool picked);

    std::vector<SpokenGroup> groups_;
    std::string lang_;
    int group_ = 0, page_ = 0;
    State state_ = State::Idle;
    platform::AudioCapture* mic_ = nullptr;
    std::string recording_, recordingText_;  // the clip being recorded
    float clock_ = 0;                        // seconds into the count, then into the take
    float lastSound_ = -1;                   // when the take last held speech
    std::vector<float> take_;
    // The voices played here, held so a second press of the same one needs no decoding.
    std::vector<std::shared_ptr<platform::AudioClip>> playing_;
    // The data folder's own, when the game was given no way of moving files.
    std::unique_ptr<platform::FileExchange> ownFiles_;
    bool importing_ = false;
};

}  // namespace pipoca::game
