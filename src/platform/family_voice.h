// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A family's own recordings of the spoken clips: processing a take (trim, loudness, refusal),
// keeping takes in the data folder so that no kill can break one, and moving them all as one
// file. A take of "voices/<lang>/<voice>.ogg" lives at "<dir>/<lang>/<voice>.wav" (16 kHz mono
// 16-bit), and the assets play it in place of the generated clip while the family voice is on.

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

class FamilyVoice {
  public:
    explicit FamilyVoice(std::string dir) : dir_(std::move(dir)) {}
    const std::string& dir() const { return dir_; }

    std::string takePath(const std::string& lang, const std::string& voice) const;
    bool has(const std::string& lang, const std::string& voice) const;
    // "lang/voice" of every take listed in the index that is really there, sorted.
    std::vector<std::string> list() const;

    // Stores a processed take (16 kHz mono): the take first, then the index, each atomically.
    bool save(const std::string& lang, const std::string& voice, const std::vector<float>& mono,
              std::string& error);
    bool remove(const std::string& lang, const std::string& voice, std::string& error);

    // Every take in one file; import reads one such file, checks all of it before it stores
    // anything, and adds its takes (replacing takes of the same clip).
    bool exportAll(const std::string& file, std::string& error) const;
    bool importAll(const std::string& file, std::string& error);

  private:
    bool writeIndex(const std::vector<std::string>& keys, std::string& error);
    std::vector<std::string> readIndex() const;
    std::string dir_;
};

}  // namespace pipoca::platform
