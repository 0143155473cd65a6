// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's microphone (getUserMedia), asked for only when open() is called, that is when a
// grown-up presses record; the browser may ask its user, so the device is ready later, or is
// refused. What it hears is brought to the takes' rate and stays in the page.

#include <string>

#include "platform/capture.h"

namespace pipoca::platform::web {

class WebCapture : public AudioCapture {
  public:
    ~WebCapture() override { close(); }
    bool open(std::string& error) override;
    size_t read(float* out, size_t frames) override;
    void discard() override;
    void close() override;
    bool ready() const override;
    bool failed(std::string& why) const override;
};

}  // namespace pipoca::platform::web
