// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/stop_signal.h"
#include "platform/ui.h"

namespace pipoca::platform {

// Parses text scripts and plays them as input to the game, frame by frame. runScriptFile() reads
// the file, parseScript() turns its lines into commands, and runScript() feeds those to the
// engine's input and steps the host so that frames see each change. Playing starts only after the
// whole text has parsed. Errors travel back as a ScriptResult with the file and line, which
// runScriptFile() turns into a log line and a return code.
bool ScriptHost::stopRequested() const {
    return stopSignal() != 0;
}

// Fails with a reason, which runScript() reports with the script's file and line.
bool ScriptHost::shot(const std::string&, std::string& error) {
    error = "shot needs a backend that draws (run the game binary with --headless)";
    return false;
}

namespace {
// A day of game time at the fixed step: far beyond any real script, and small enough that a
// count of frames always fits.
constexpr double kMaxScriptSeconds = 24 * 60 * 60;
// 86400 seconds at 60 frames each are 5184000 frames. The error texts for 'wait' and 'frames'
// spell out both limits by hand, so they must change together with these constants.
constexpr double kMaxScriptFrames = kMaxScriptSeconds * 60;
// Scripts are a few hundred lines.
constexpr size_t kMaxScriptBytes = 1u << 20;
}  // namespace

// Plain decimals only ("-12", "0.5", ".5"): strtod alone would also take "0x10" as 16, "1e3",
// "inf" and "nan", which no script means.
static bool parseFloat(const std::string& s, double& out) {
    if (s.empty()) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    size_t digits = 0, dots = 0;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] == '.')
            ++dots;
        else if (s[k] >= '0' && s[k] <= '9')
            ++digits;
        else
            return false;
    }
    // Refuses what the loop lets through: "-" and "." have no digit, "1.2.3" has two dots.
    if (digits == 0 || dots > 1) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // A very long run of digits can still overflow to infinity. The end test also catches a locale
    // with another decimal sign, where strtod would stop at the dot of "0.5".
    return end && *end == '\0' && std::isfinite(out);
}

// Appends to out as it goes and returns at the first bad line, so after a failure out still holds
// the commands before it; check ok before using them. Blank lines and comments give no command but
// are counted, which keeps the reported line numbers true to the file.
ScriptResult parseScript(const std::string& file, const std::string& text,
                         std::vector<ScriptCommand>& out) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& why) {
        return ScriptResult{false, file + ":" + std::to_string(n) + ": " + why};
    };
    while (std::getline(in, line)) {
        ++n;
        // A NUL would silently end the line for anything that reads it as a C string.
        if (line.find('\0') != std::string::npos) return fail("a NUL byte inside the line");
        // The cut is made at the first '#' wherever it stands, so an object whose name contains
        // one can't be named in a script.
        auto hash = line.find('#');
        if (hash != std::string::npos) line = line.substr(0, hash);
        std::istringstream ls(line);
        std::vector<std::string> w;
        std::string tok;
        while (ls >> tok) w.push_back(tok);
        if (w.empty()) continue;
        ScriptCommand c{};
        c.line = n;
        const std::string& cmd = w[0];
        // w[0] is the command itself, so k arguments make k + 1 words.
        auto needArgs = [&](size_t k) { return w.size() == k + 1; };
        // Shared by 'tap', 'press' and 'move'. Its error goes into r, which is tested after the
        // whole chain, before the command is appended.
        auto xy = [&](ScriptCommand::Kind kind) -> ScriptResult {
            double x, y;
            if (!needArgs(2) || !parseFloat(w[1], x) || !parseFloat(w[2], y))
                return fail("'" + cmd + "' needs two numbers: " + cmd + " X Y");
            c.kind = kind;
            c.pos = {static_cast<float>(x), static_cast<float>(y)};
            return {};
        };
        ScriptResult r;
        if (cmd == "wait") {
            double s;
            if (!needArgs(1) || !parseFloat(w[1], s) || s < 0 || s > kMaxScriptSeconds)
                return fail("'wait' needs a number of seconds from 0 to 86400 (a day)");
            c.kind = ScriptCommand::Wait;
            c.seconds = s;
        } else if (cmd == "frames") {
            double f;
            // The range is tested before the cast below, because converting a double that doesn't
            // fit an int is undefined. "30.0" passes as a whole number, "30.5" doesn't.
            if (!needArgs(1) || !parseFloat(w[1], f) || f < 0 || f > kMaxScriptFrames ||
                f != std::floor(f))
                return fail("'frames' needs a whole number from 0 to 5184000 (a day)");
            c.kind = ScriptCommand::Frames;
            c.frames = static_cast<int>(f);
        } else if (cmd == "tap") {
            r = xy(ScriptCommand::Tap);
        } else if (cmd == "press") {
            r = xy(ScriptCommand::Press);
        } else if (cmd == "move") {
            r = xy(ScriptCommand::Move);
        } else if (cmd == "tap-object" || cmd == "press-object" || cmd == "move-object") {
            if (w.size() < 2) return fail("'" + cmd + "' needs an object name");
            c.kind = cmd == "tap-object"     ? ScriptCommand::TapObject
                     : cmd == "press-object" ? ScriptCommand::PressObject
                                             : ScriptCommand::MoveObject;
            // The name is cut from the line instead of being joined from the words, so blanks
            // inside it survive: "tap-object  Play  Button" gives "Play  Button" with both its
            // inner blanks.
            c.arg = line.substr(line.find(cmd) + cmd.size());
            // There is a second word, so a character that is no blank is certain to be found.
            c.arg = c.arg.substr(c.arg.find_first_not_of(" \t"));
            // Also drops the carriage return that getline leaves on files with Windows line ends.
            c.arg = c.arg.substr(0, c.arg.find_last_not_of(" \t\r") + 1);
            c.frames = 1;
            // A last word that is a whole number is the move's count of frames.
            double steps;
            // At least three words are needed, so "move-object 7" aims at an object named "7",
            // while "move-object Ball 30" moves to "Ball" in 30 frames. A name that itself ends in
            // a number needs the count written out: "move-object Slot 3 1" reaches "Slot 3" in one
            // frame.
            if (c.kind == ScriptCommand::MoveObject && w.size() > 2 &&
                parseFloat(w.back(), steps)) {
                // A last number out of range is an error; it isn't taken as part of the name.
                if (steps < 1 || steps > 600 || steps != std::floor(steps))
                    return fail("'move-object' needs a whole number of frames from 1 to 600");
                c.frames = static_cast<int>(steps);
                // Cuts the count off the end and then the blanks before it: "Slot 3 1" becomes
                // "Slot 3".
                c.arg = c.arg.substr(0, c.arg.size() - w.back().size());
                c.arg = c.arg.substr(0, c.arg.find_last_not_of(" \t") + 1);
            }
        } else if (cmd == "release") {
            if (!needArgs(0)) return fail("'release' takes no arguments");
            c.kind = ScriptCommand::Release;
        } else if (cmd == "key") {
            if (!needArgs(1) || (w[1] != "escape" && w[1] != "space"))
                return fail("'key' needs escape or space");
            c.kind = w[1] == "escape" ? ScriptCommand::KeyEscape : ScriptCommand::KeySpace;
        } else if (cmd == "shot") {
            // Five characters are the shortest possible name, one before ".png". Folders are
            // refused because runScript() appends the name to the folder for shots.
            if (!needArgs(1) || w[1].size() < 5 || w[1].substr(w[1].size() - 4) != ".png" ||
                w[1].find('/') != std::string::npos || w[1].find("..") != std::string::npos)
                return fail("'shot' needs a file name ending in .png (no folders)");
            c.kind = ScriptCommand::Shot;
            c.arg = w[1];
        } else if (cmd == "quit") {
            if (!needArgs(0)) return fail("'quit' takes no arguments");
            c.kind = ScriptCommand::Quit;
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        // Only xy() fills r; the other commands return their errors directly, and r is still ok
        // for them.
        if (!r.ok) return r;
        out.push_back(c);
    }
    return {};
}

bool objectScreenCentre(Engine& e, const std::string& name, Vec2& out) {
    GameObject* o = e.find(name);
    if (!o || !o->activeInHierarchy()) return false;
    // An object with a rectangle gives the midpoint of corners 0 and 2 as it is, without a camera.
    // Others give their position, converted by the main camera if there is one.
    if (o->hasRect()) {
        Vec3 c[4];
        o->getWorldCorners(c);
        out = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        return true;
    }
    Vec3 p = o->position();
    if (Camera* cam = Camera::main()) p = cam->worldToScreenPoint(p);
    out = p.xy();
    return true;
}

// Where a script aims at a named object: its centre, when it is active and on the canvas.
static bool objectTarget(Engine& e, const std::string& name, Vec2& p, std::string& why) {
    if (!objectScreenCentre(e, name, p)) {
        why = "no active object named '" + name + "'";
        return false;
    }
    // A touch there would land on nothing, or on what lies under it.
    if (!insideCanvas(p)) {
        why = "object '" + name + "' is outside the visible canvas (its centre is at " +
              std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) +
              ")";
        return false;
    }
    return true;
}

// A new scene takes no press at first; a script's press waits until it does, as a child's
// finger lands on a scene that is on screen.
static void settle(ScriptHost& host) {
    // Gives up after 600 steps, ten seconds at 60 steps a second, and the press then goes ahead on
    // the unsettled scene. A stop request ends the wait early.
    for (int i = 0; i < 600 && !EventSystem::sceneSettled() && !host.stopRequested(); ++i)
        host.step();
}

ScriptResult runScript(ScriptHost& host, const std::string& file,
                       const std::vector<ScriptCommand>& cmds, const std::string& shotsDir) {
    Engine& e = host.engine();
    InputState& in = e.input();
    // Where the last pointer command ended: 'release' lifts the button there and 'move-object'
    // starts from there.
    Vec2 last{};
    for (const auto& c : cmds) {
        auto fail = [&](const std::string& why) {
            return ScriptResult{false, file + ":" + std::to_string(c.line) + ": " + why};
        };
        switch (c.kind) {
            case ScriptCommand::Wait: {
                // Rounded, not cut off, because the division can land just below a whole number:
                // 2.5 s at 1/60 s a step must give 150 steps, not 149.
                int n = static_cast<int>(std::llround(c.seconds / host.stepSeconds()));
                for (int i = 0; i < n && !host.stopRequested(); ++i) host.step();
                break;
            }
            case ScriptCommand::Frames:
                for (int i = 0; i < c.frames && !host.stopRequested(); ++i) host.step();
                break;
            case ScriptCommand::TapObject:
            case ScriptCommand::Tap: {
                // Settling comes before the lookup, because objects can still appear or move
                // during those steps.
                settle(host);
                Vec2 p = c.pos;
                if (c.kind == ScriptCommand::TapObject) {
                    std::string why;
                    if (!objectTarget(e, c.arg, p, why)) return fail(why);
                }
                // The press and the release get a step each, so a frame runs with the button down
                // before it goes up.
                in.mouseMove(p);
                in.mouseButton(true, p);
                host.step();
                in.mouseButton(false, p);
                host.step();
                last = p;
                break;
            }
            case ScriptCommand::Press:
                settle(host);
                in.mouseMove(c.pos);
                in.mouseButton(true, c.pos);
                host.step();
                last = c.pos;
                break;
            case ScriptCommand::Move:
                // Neither settles the scene nor touches the button, so between 'press' and
                // 'release' this is a drag.
                in.mouseMove(c.pos);
                host.step();
                last = c.pos;
                break;
            case ScriptCommand::PressObject: {
                settle(host);
                Vec2 p;
                std::string why;
                if (!objectTarget(e, c.arg, p, why)) return fail(why);
                in.mouseMove(p);
                in.mouseButton(true, p);
                host.step();
                last = p;
                break;
            }
            case ScriptCommand::MoveObject: {
                Vec2 p;
                std::string why;
                if (!objectTarget(e, c.arg, p, why)) return fail(why);
                // The target was looked up once, so an object that moves meanwhile isn't followed.
                // From x 100 to x 200 in 4 frames the pointer passes 125, 150 and 175 and ends on
                // 200.
                Vec2 from = last;
                for (int i = 1; i <= c.frames; ++i) {
                    float t = static_cast<float>(i) / static_cast<float>(c.frames);
                    in.mouseMove({from.x + (p.x - from.x) * t, from.y + (p.y - from.y) * t});
                    host.step();
                }
                last = p;
                break;
            }
            case ScriptCommand::Release:
                // Lifts the button at the last scripted position, without settling the scene or
                // needing a press before it.
                in.mouseButton(false, last);
                host.step();
                break;
            case ScriptCommand::KeyEscape:
            case ScriptCommand::KeySpace:
                in.keyDown(c.kind == ScriptCommand::KeyEscape ? Key::Escape : Key::Space);
                host.step();
                break;
            case ScriptCommand::Shot: {
                std::string err;
                // Without a folder the pictures go to the current directory.
                std::string dir = shotsDir.empty() ? "." : shotsDir;
                if (!host.shot(dir + "/" + c.arg, err)) return fail(err);
                break;
            }
            case ScriptCommand::Quit:
                // Ends the script as a success; the commands after it aren't played.
                return {};
        }
        // Applies only when the engine runs with recording services: a quit asked for by the game
        // itself then ends the script as a success. It is tested after each command, so a long
        // 'wait' still runs to its end.
        if (auto* rec = dynamic_cast<RecordingAppServices*>(&e.app()); rec && rec->quitRequested)
            return {};
        // A stop isn't a failure: ok stays true and the error text carries just the place, file
        // and line.
        if (host.stopRequested()) return {true, file + ":" + std::to_string(c.line), true};
    }
    return {};
}

int runScriptFile(ScriptHost& host, const std::string& path, const std::string& shotsDir) {
    std::string text;
    FileRead read = readFile(path, kMaxScriptBytes, text);
    if (!read.ok()) {
        Log::error("Script error: " + path + ": cannot read the script (" + read.error + ")");
        return 2;
    }
    std::vector<ScriptCommand> cmds;
    ScriptResult r = parseScript(path, text, cmds);
    if (r.ok) r = runScript(host, path, cmds, shotsDir);
    // Tested before ok, because a stopped script also reports ok and would otherwise pass as
    // played to the end.
    if (r.stopped) {
        int sig = stopSignal();
        // A stop without a signal came from the host itself and counts as a normal end.
        if (sig == 0) {
            Log::info("Script stopped at " + r.error + ": the window was closed");
            return 0;
        }
        Log::info("Script stopped at " + r.error + " by " + stopSignalName(sig));
        // The shell's convention for a program ended by a signal: SIGINT, number 2, gives 130.
        // This keeps a stop apart from the 2 returned for script errors.
        return 128 + sig;
    }
    if (!r.ok) {
        Log::error("Script error: " + r.error);
        return 2;
    }
    return 0;
}

}  // namespace pipoca::platform
