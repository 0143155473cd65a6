// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A family's own recordings of the spoken clips: processing a take (trim, loudness, refusal),
// keeping takes in the data folder so that no kill can break one, and moving them all as one
// file. A take of "voices/<lang>/<voice>.ogg" lives at "<dir>/<lang>/<voice>.ogg" (Ogg Opus,
// 16 kHz mono, a few kilobytes), and the assets play it in place of the generated clip while the
// family voice is on. Takes kept by older versions as "<voice>.wav" play as they are and become
// Ogg Opus files at the next save of that clip or when upgrade() runs; the WAV is deleted only
// once its Opus file is whole on disk.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pipoca::platform {

// The loudness every spoken clip is made to, the same numbers as TARGET_LUFS and TRUE_PEAK_DBTP
// in tools/voices/loudness.py, so a take sits beside the generated voices.
constexpr double kVoiceTargetLufs = -16.0;
constexpr double kVoicePeakDbfs = -1.5;
constexpr int kTakeRate = 16000;

// Integrated loudness (BS.1770: K-weighted, 400 ms blocks, gated at -70 and -10 LU) of mono
// samples; -infinity for silence.
double integratedLoudness(const std::vector<float>& mono, int rate);

// The samples without the quiet before the first and after the last sound, with a short margin.
std::vector<float> trimSilence(const std::vector<float>& mono, int rate);

enum class TakeRefusal { None, Silent, Clipped, TooShort };

struct ProcessedTake {
    TakeRefusal refusal = TakeRefusal::None;
    std::vector<float> samples;  // trimmed and at the target loudness when accepted
};

// Refuses a take that clipped (the recording is broken, whatever gain follows) or that holds no
// speech; otherwise trims it and brings it to the target loudness with no peak above the
// ceiling.
ProcessedTake processTake(const std::vector<float>& mono, int rate);

// Lower-case letters, digits, '_' and '-': nothing that can climb out of the takes' folder.
bool isTakeName(const std::string& name);

// Why an import was refused; nothing is stored unless it is None.
enum class ImportFault { None, Unreadable, Foreign, Damaged, CannotStore };

class FamilyVoice {
  public:
    explicit FamilyVoice(std::string dir) : dir_(std::move(dir)) {}
    const std::string& dir() const { return dir_; }

    // The file that holds a take: its Ogg Opus file, or an older version's WAV while that is
    // all there is (the Ogg Opus file's name when there is neither).
    std::string takePath(const std::string& lang, const std::string& voice) const;
    bool has(const std::string& lang, const std::string& voice) const;
    // "lang/voice" of every take listed in the index that is really there, sorted.
    std::vector<std::string> list() const;

    // Stores a processed take (16 kHz mono) as Ogg Opus: the take first, then the index, each
    // atomically, then the clip's old WAV goes.
    bool save(const std::string& lang, const std::string& voice, const std::vector<float>& mono,
              std::string& error);
    bool remove(const std::string& lang, const std::string& voice, std::string& error);
    // Turns every listed WAV take into Ogg Opus, one atomic write each; the number turned, or -1
    // with `error` when one could not be (those done stay done, the rest stay WAV and play).
    int upgrade(std::string& error);

    // Every take in one file (older WAV takes go in as Ogg Opus too); false with nothing
    // written when there is no take at all. The number of takes written in `count`.
    bool exportAll(const std::string& file, std::string& error, size_t* count = nullptr) const;
    // Reads one such file (also an older version's, whose takes are WAV), checks all of it
    // before it stores anything, and adds its takes as Ogg Opus (replacing takes of the same
    // clip). The number of takes added in `count`.
    ImportFault importAll(const std::string& file, std::string& error, size_t* count = nullptr);

  private:
    std::string opusPath(const std::string& lang, const std::string& voice) const;
    std::string wavPath(const std::string& lang, const std::string& voice) const;
    // A take's bytes as Ogg Opus: read as they are, or made from its WAV.
    bool opusBytes(const std::string& lang, const std::string& voice, std::string& bytes,
                   std::string& error) const;
    bool writeIndex(const std::vector<std::string>& keys, std::string& error);
    std::vector<std::string> readIndex() const;
    std::string dir_;
};

}  // namespace pipoca::platform
