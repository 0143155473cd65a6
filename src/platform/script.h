// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted runs: a text file of commands that drive a backend frame by frame.
//   wait SECONDS | frames N | tap X Y | tap-object NAME | press X Y | move X Y | release
//   press-object NAME | move-object NAME [STEPS] | key escape|space | shot NAME.png | quit
// ('#' starts a comment). move-object slides there over STEPS frames (default 1), so a drag
// passes what lies between, as a finger does.
// Coordinates are design units (1280 x 720, y up). Errors name the file and the line.

#include <string>
#include <vector>

#include "platform/math.h"

namespace pipoca::platform {

class Engine;

// What a script drives. Backends that draw implement shot().
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    virtual Engine& engine() = 0;
    virtual void step() = 0;  // one frame of the fixed step
    virtual float stepSeconds() const = 0;
    // Writes the current frame as a PNG; false with a reason when it can't.
    virtual bool shot(const std::string& path, std::string& error);
    // Whether the run must end now, between two frames: a stop signal (see stop_signal.h), or
    // a window closed by the player.
    virtual bool stopRequested() const;
};

struct ScriptCommand {
    enum Kind {
        Wait,
        Frames,
        Tap,
        TapObject,
        Press,
        Move,
        PressObject,
        MoveObject,
        Release,
        KeyEscape,
        KeySpace,
        Shot,
        Quit
    } kind;
    int line = 0;
    double seconds = 0;
    int frames = 0;
    Vec2 pos;
    std::string arg;
};

struct ScriptResult {
    bool ok = true;
    std::string error;     // "FILE:LINE: reason"
    bool stopped = false;  // ended early by stopRequested(), at the line in `error`
};

// Parses the whole file first, so a typo fails before anything runs.
ScriptResult parseScript(const std::string& file, const std::string& text,
                         std::vector<ScriptCommand>& out);
ScriptResult runScript(ScriptHost& host, const std::string& file,
                       const std::vector<ScriptCommand>& cmds, const std::string& shotsDir);
// Reads, parses and runs; exit code 0, or 2 on any script error (also printed to stderr). A
// run stopped by a signal gives 128 + the signal's number (one log line), as a shell would,
// for the script did not finish; one stopped by closing the window gives 0.
int runScriptFile(ScriptHost& host, const std::string& path, const std::string& shotsDir);

// Centre of a named active object in design units, for tap-object.
bool objectScreenCentre(Engine& e, const std::string& name, Vec2& out);

}  // namespace pipoca::platform
