// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game binary: reads the command line, sets up the engine on the SDL backend (a window, or
// an offscreen surface with --headless), registers the game's scenes and runs them.
// Exit codes: 0 done, 1 could not start, 2 bad command line or script error, 3 no display.

#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/grownup_settings.h"
#include "platform/assets.h"
#include "platform/capture.h"
#include "platform/family_voice.h"
#include "platform/file_exchange.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/script.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_capture.h"
#include "platform/settings.h"
#include "platform/stop_signal.h"
#include "platform/wav.h"
#include "scene_table.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/browser_loop.h"
#include "platform/web/web_capture.h"
#include "platform/web/web_files.h"
#endif

#ifndef PIPOCA_VERSION
#define PIPOCA_VERSION "dev"
#endif

using namespace pipoca::platform;

namespace {

const char* kUsage =
    "Usage: pipoca [options]\n"
    "  --window WxH        window size (default 1280x720; with --headless, the shots' size)\n"
    "  --fullscreen        fill the screen\n"
    "  --data-dir DIR      where progress is kept\n"
    "                      (default $XDG_DATA_HOME/pipoca or ~/.local/share/pipoca)\n"
    "  --assets DIR        the generated pictures and sounds (default: assets next to the binary)\n"
    "  --set KEY=VALUE     a setting (over the settings files; a bad one is refused)\n"
    "  --log FILE          also write the log to FILE\n"
    "  --seed N            seed of the random numbers\n"
    "  --headless          no window: fixed 1/60 s steps, offscreen drawing (needs --script)\n"
    "  --script FILE       run a script of input and shots, then exit\n"
    "  --shots DIR         where the script's shots go (default .)\n"
    "  --audio-out FILE    write the mix heard to a WAV file at exit\n"
    "  --capture-wav FILE  a WAV file stands in for the microphone of the family's recordings;\n"
    "                      given again, each recording takes the next file\n"
    "  --export-voices FILE  write every family recording of the data folder to FILE, and exit\n"
    "  --import-voices FILE  add the recordings of FILE (from --export-voices), and exit\n"
    "  --version           print the version and exit\n";

const char* kFilesAndCodes =
    "\nSettings files, read in this order, the later winning (then --set):\n"
    "  $XDG_CONFIG_DIRS/pipoca/settings.ini   for every user (default /etc/xdg)\n"
    "  $XDG_CONFIG_HOME/pipoca/settings.ini   this user's (default ~/.config); the grown-ups'\n"
    "                                         settings in the game are saved here\n"
    "  A settings.ini left in the data folder is moved there once.\n"
    "  Lines are KEY = VALUE, '#' starts a comment; a bad line is said and skipped.\n"
    "\nExit codes: 0 done, 1 could not start, 2 bad command line, setting or script, 3 no "
    "display.\n"
    "SIGTERM or SIGINT ends the game cleanly (progress saved): exit 0 when playing, 128 + the\n"
    "signal when a script was cut short.\n";

struct Args {
    bool headless = false, fullscreen = false, help = false, version = false;
    std::string script, dataDir, log, audioOut, shots, assets;
    std::vector<std::string> captureWavs;
    std::string exportVoices, importVoices;
    bool haveSeed = false;
    uint64_t seed = 1;
    int width = 1280, height = 720;
    std::vector<std::pair<std::string, std::string>> sets;
};

// Digits only, within 64 bits: strtoull would take "-1" as the largest seed and " 7" as 7.
bool parseSeed(const std::string& v, uint64_t& out) {
    if (v.empty() || v.size() > 20 || (v.size() > 1 && v[0] == '0')) return false;
    uint64_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        uint64_t d = static_cast<uint64_t>(c - '0');
        if (n > (UINT64_MAX - d) / 10) return false;
        n = n * 10 + d;
    }
    out = n;
    return true;
}

// WIDTHxHEIGHT in digits and nothing else: sscanf would skip a leading space but not a
// trailing one.
bool parseSize(const std::string& v, int& w, int& h) {
    auto x = v.find('x');
    if (x == std::string::npos) return false;
    uint64_t a = 0, b = 0;
    std::string ws = v.substr(0, x), hs = v.substr(x + 1);
    if (ws.size() > 5 || hs.size() > 5 || !parseSeed(ws, a) || !parseSeed(hs, b)) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

bool parseArgs(int argc, char** argv, Args& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = k + " needs a value";
                return false;
            }
            out = argv[++i];
            // An empty path would quietly mean "here" (or nothing) to whatever opens it.
            if (out.empty()) {
                error = k + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (k == "--version") {
            a.version = true;
        } else if (k == "--help" || k == "-h") {
            a.help = true;
        } else if (k == "--headless") {
            a.headless = true;
        } else if (k == "--fullscreen") {
            a.fullscreen = true;
        } else if (k == "--script") {
            if (!value(a.script)) return false;
        } else if (k == "--data-dir") {
            if (!value(a.dataDir)) return false;
        } else if (k == "--log") {
            if (!value(a.log)) return false;
        } else if (k == "--audio-out") {
            if (!value(a.audioOut)) return false;
        } else if (k == "--export-voices") {
            if (!value(a.exportVoices)) return false;
        } else if (k == "--import-voices") {
            if (!value(a.importVoices)) return false;
        } else if (k == "--capture-wav") {
            std::string file;
            if (!value(file)) return false;
            a.captureWavs.push_back(file);
        } else if (k == "--shots") {
            if (!value(a.shots)) return false;
        } else if (k == "--assets") {
            if (!value(a.assets)) return false;
        } else if (k == "--seed") {
            if (!value(v)) return false;
            if (!parseSeed(v, a.seed)) {
                error =
                    "--seed needs a whole number from 0 to 18446744073709551615 (digits "
                    "only, no sign, spaces or leading zeros), not '" +
                    v + "'";
                return false;
            }
            a.haveSeed = true;
        } else if (k == "--window") {
            if (!value(v)) return false;
            int w = 0, h = 0;
            if (!parseSize(v, w, h) || w < 64 || h < 64 || w > kMaxWindowSide ||
                h > kMaxWindowSide) {
                error = "--window needs WIDTHxHEIGHT, digits only, each from 64 to " +
                        std::to_string(kMaxWindowSide) + ", like 1280x720, not '" + v + "'";
                return false;
            }
            a.width = w;
            a.height = h;
        } else if (k == "--set") {
            if (!value(v)) return false;
            auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--set needs KEY=VALUE, not '" + v + "'";
                return false;
            }
            a.sets.push_back({v.substr(0, eq), v.substr(eq + 1)});
        } else {
            error = "unknown option '" + k + "'";
            return false;
        }
    }
    if (a.headless && a.script.empty()) {
        error = "--headless needs --script FILE (nothing would ever happen otherwise)";
        return false;
    }
    return true;
}

std::string exeDir() {
#ifdef __EMSCRIPTEN__
    return "";  // the page's files are packed at the root of its file system
#endif
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string p(buf, static_cast<size_t>(n));
    auto slash = p.find_last_of('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

// Next to the program in a build tree; in share/pipoca beside bin/ once installed.
std::string defaultAssetDir() {
    std::string beside = exeDir() + "/assets";
    std::string installed = exeDir() + "/../share/pipoca/assets";
    struct stat st {};
    if (::stat(beside.c_str(), &st) != 0 && ::stat(installed.c_str(), &st) == 0) return installed;
    return beside;
}

// The system's files, the user's, then the command line, the later winning. A bad line in a
// file is said and skipped, so a child's game still starts; a bad --set is refused.
bool loadSettings(Settings& settings, const std::string& dataDir, const Args& args) {
    settings.setKnown(pipoca::game::grownups::checkedSettingKeys());
    std::string user = userSettingsFile();
    std::string old = adoptOldSettings(dataDir, user);
    std::vector<std::string> files = settingsFiles();
    for (size_t i = 0; i + 1 < files.size(); ++i) settings.loadFile(files[i]);
    if (!old.empty()) settings.loadFile(old);
    settings.loadFile(user);
    settings.setWritableFile(user);
    if (args.fullscreen) settings.set("fullscreen", "1");
    for (const auto& [k, v] : args.sets) {
        std::string why = settings.refusal(k, v);
        if (!why.empty()) {
#ifdef __EMSCRIPTEN__
            // These come from the page's address: a shared link with a bad value must not leave
            // a blank page, so it is said and skipped as in a file.
            Log::error("Settings --set " + k + "=" + v + ": " + why + "; ignored");
            continue;
#else
            std::fprintf(stderr, "pipoca: --set %s=%s: %s\n", k.c_str(), v.c_str(), why.c_str());
            return false;
#endif
        }
        settings.set(k, v);
    }
    return true;
}

// A folder given on the command line that cannot work is refused before anything starts:
// a data folder where nothing can be saved would lose every bit of the child's progress, and
// a content folder without the game's content would show a blank game.
bool checkFolders(const Args& a, std::string& error) {
    if (!a.dataDir.empty()) {
        std::string why;
        if (!makeDirectories(a.dataDir) && errno != ENOTDIR) why = std::strerror(errno);
        if (!(why.empty() && checkWritableFolder(a.dataDir, why))) {
            error = "--data-dir " + a.dataDir + ": " + why + " (progress could not be kept there)";
            return false;
        }
    }
    if (!a.assets.empty()) {
        struct stat st {};
        const std::string index = "catalogue/manifest.json";
        if (::stat(a.assets.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            error = "--assets " + a.assets + ": no such folder";
            return false;
        }
        if (::stat((a.assets + "/" + index).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            error = "--assets " + a.assets + ": " + index +
                    " is missing (not the game's generated content; the build writes it to "
                    "build/<preset>/assets)";
            return false;
        }
    }
    return true;
}

int64_t nowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// In a real window under the sanitizers, the desktop's D-Bus library keeps a buffer until
// exit; that is not ours, so a windowed debug run should not fail on it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures and sound come and go with scenes in blocks of a few hundred kilobytes: kept
    // out of the heap, each goes back to the system when freed, instead of glibc raising the
    // threshold after the first big free and the heap keeping the high-water mark.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // The measuring script passes its own launch time, so the report covers process start-up too.
    int64_t startNs = nowNs();
    if (const char* t0 = std::getenv("PIPOCA_T0_NS"); t0 && *t0) startNs = std::atoll(t0);

    Args args;
    std::string error;
    if (!parseArgs(argc, argv, args, error)) {
        std::fprintf(stderr, "pipoca: %s\n\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (args.version) {
        std::printf("pipoca %s\n", PIPOCA_VERSION);
        return 0;
    }
    if (args.help) {
        std::fputs(kUsage, stdout);
        std::printf("\nSettings (KEY=VALUE in settings.ini, or --set KEY=VALUE):\n%s%s",
                    pipoca::game::grownups::settingsHelp().c_str(), kFilesAndCodes);
        return 0;
    }
    if (!args.script.empty()) {
        // Refused before a window opens: a folder or a pipe is not a script.
        std::vector<uint8_t> none;
        FileRead check = readFileHead(args.script, 0, none);
        if (!check.ok()) {
            std::fprintf(stderr, "pipoca: --script %s: %s\n", args.script.c_str(),
                         check.error.c_str());
            return 2;
        }
    }
    if (!args.log.empty() && !Log::addFileSink(args.log)) return 2;
    if (!checkFolders(args, error)) {
        std::fprintf(stderr, "pipoca: %s\n", error.c_str());
        return 2;
    }
    // Refused before a window opens, like a script that can't be read.
    std::unique_ptr<AudioCapture> mic;
    for (const auto& file : args.captureWavs) {
        WavFileCapture check(file);
        if (!check.open(error)) {
            std::fprintf(stderr, "pipoca: --capture-wav: %s\n", error.c_str());
            return 2;
        }
    }
    if (!args.captureWavs.empty())
        mic = std::make_unique<WavFileCapture>(args.captureWavs);
    else if (!args.headless)
#ifdef __EMSCRIPTEN__
        mic = std::make_unique<web::WebCapture>();  // asks for the microphone at record
#else
        mic = std::make_unique<SdlCapture>();  // opened only when a grown-up presses record
#endif

#ifndef __EMSCRIPTEN__
    installStopSignals();
#endif
    std::string dataDir = args.dataDir.empty() ? defaultDataDir() : args.dataDir;
    // A folder that can't be made is reported once, by the preferences' first save, which
    // then keeps the child's progress in memory.
    makeDirectories(dataDir);
    if (!args.exportVoices.empty() || !args.importVoices.empty()) {
        // Moving a family's recordings to another device needs no window.
        FamilyVoice takes(dataDir + "/family-voice");
        std::string why;
        if (takes.upgrade(why) < 0) std::fprintf(stderr, "pipoca: %s\n", why.c_str());
        bool ok = args.exportVoices.empty() || takes.exportAll(args.exportVoices, error);
        if (ok && !args.importVoices.empty())
            ok = takes.importAll(args.importVoices, error) == ImportFault::None;
        if (!ok) {
            std::fprintf(stderr, "pipoca: %s\n", error.c_str());
            return 1;
        }
        std::printf("pipoca: %zu family recordings in %s\n", takes.list().size(),
                    takes.dir().c_str());
        return 0;
    }
    Assets::setRoot(args.assets.empty() ? defaultAssetDir() : args.assets);

    SdlOptions opt;
    opt.headless = args.headless;
    opt.width = args.width;
    opt.height = args.height;
    opt.fullscreen = args.fullscreen;
    opt.captureAudio = !args.audioOut.empty();
    opt.openUrls = !args.headless;
    opt.startNs = startNs;
    if (const char* times = std::getenv("PIPOCA_FRAME_TIMES")) opt.frameTimes = times;
    SdlBackend backend(opt);
    Engine& engine = backend.engine();
    if (!loadSettings(engine.settings(), dataDir, args)) return 2;
#ifndef __EMSCRIPTEN__
    // A page goes full screen only from a tap (the page's first touch, or the grown-ups' row).
    backend.setFullscreenAtStart(pipoca::game::grownups::fullscreen());
#endif
    const char* report = std::getenv("PIPOCA_REPORT_FIRST_FRAME");
    if ((report && *report && std::strcmp(report, "0") != 0) ||
        engine.settings().getBool("report-first-frame"))
        backend.setReportFirstFrame(true);

    switch (backend.init(error)) {
        case SdlBackend::InitResult::Ok:
            break;
        case SdlBackend::InitResult::NoDisplay:
            std::fprintf(stderr, "pipoca: %s\n", error.c_str());
            return 3;
        case SdlBackend::InitResult::Failed:
            std::fprintf(stderr, "pipoca: %s\n", error.c_str());
            return 1;
    }

    engine.setPrefs(std::make_unique<Prefs>(dataDir + "/prefs"));
    engine.setNetwork(std::make_unique<SocketNetwork>());
    if (mic) engine.setCapture(std::move(mic));
#ifdef __EMSCRIPTEN__
    engine.setFiles(std::make_unique<web::WebFileExchange>());
#else
    // The family's voices go out to, and come back from, where a grown-up finds downloads.
    engine.setFiles(std::make_unique<FolderExchange>(downloadsFolder(dataDir)));
#endif
    // Scripted runs repeat exactly; play differs every time unless a seed is given.
    uint64_t seed =
        args.haveSeed || !args.script.empty() ? args.seed : static_cast<uint64_t>(nowNs());
    Random::initState(seed);

    pipoca::game::registerGame(engine);
    pipoca::game::grownups::apply();
    engine.start();

    int rc = 0;
    if (!args.script.empty())
        rc = runScriptFile(backend, args.script, args.shots);
    else
#ifdef __EMSCRIPTEN__
        web::runMainLoop(backend);  // the browser's frames from here on; never returns
#else
        backend.run();
#endif
    if (int sig = stopSignal()) {
        // The saves happen as the child plays; one more keeps whatever the last frame changed.
        bool saved = engine.prefs().save();
        Log::info(std::string("Stopped by ") + stopSignalName(sig) +
                  (saved ? ", progress saved" : ", progress not saved (see above)"));
    }

    if (!args.audioOut.empty() &&
        !writeWav(args.audioOut, backend.capturedAudio(), backend.sampleRate()))
        rc = rc ? rc : 1;
    return rc;
}
