// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_files.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, pipoca_file_download, (const char* path, const char* name), {
    try {
        // Throws if the file is not there, which ends in the 0 below.
        var bytes = FS.readFile(UTF8ToString(path));
        var a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
        a.download = UTF8ToString(name);
        a.style.display = 'none';
        document.body.appendChild(a);
        a.click();
        // The browser may still be reading the blob after click() returns, so the link and its URL
        // are kept for a minute.
        setTimeout(function() { URL.revokeObjectURL(a.href); a.remove(); }, 60000);
        // The download was started; whether it was saved is not known here.
        return 1;
    } catch (e) {
        return 0;
    }
});

// Module.pipocaPick: state 1 while the grown-up chooses, 2 once the file is at `path`, 3 when
// nothing was chosen. A file too big to be the family's takes is not copied in (its import then
// finds nothing to read).
EM_JS(void, pipoca_file_pick, (const char* path), {
    var p = UTF8ToString(path);
    var m = Module.pipocaPick = { state: 1 };
    try { FS.unlink(p); } catch (e) {}
    var input = document.createElement('input');
    input.type = 'file';
    input.style.display = 'none';
    input.id = 'pipoca-file-input';
    var done = function(state) {
        // The first outcome stands; a later event cannot change it.
        if (m.state == 1) m.state = state;
        input.remove();
    };
    input.onchange = function() {
        var f = input.files && input.files[0];
        if (!f) return done(3);
        // 268435456 bytes. State 2 with no file at the path is possible here, since the previous
        // pick was deleted before the dialog opened.
        if (f.size > 256 * 1024 * 1024) return done(2);
        f.arrayBuffer().then(function(buf) {
            // Written before the state changes, so a poll that sees 2 after a good read finds the
            // whole file.
            FS.writeFile(p, new Uint8Array(buf));
            done(2);
        }, function() { done(2); });
    };
    input.addEventListener('cancel', function() { done(3); });
    document.body.appendChild(input);
    input.click();
});

// A final state is handed out once and then cleared, so the next call gives 0. State 1 can be
// asked for again and again.
EM_JS(int, pipoca_file_pick_state, (), {
    var m = Module.pipocaPick;
    if (!m) return 0;
    if (m.state != 1) Module.pipocaPick = null;
    return m.state;
});
// clang-format on

namespace pipoca::platform::web {

namespace {
// One fixed place in the page's file system, so each pick replaces the one before.
const char* const kPicked = "/tmp/pipoca-picked-file";
}

// The file must already be at outPath(name); the browser is given a copy of its bytes under the
// plain name.
bool WebFileExchange::give(const std::string& name, std::string& error) {
    if (pipoca_file_download(outPath(name).c_str(), name.c_str())) return true;
    error = "the browser would not download " + name;
    return false;
}

// Returns at once; the choice is learned through poll().
void WebFileExchange::ask(const std::string&) {
    pipoca_file_pick(kPicked);
}

// Sets path only with Ready. Ready and Missing are each reported once per pick, so the caller must
// act on them then; later calls give Idle.
FileExchange::Answer WebFileExchange::poll(std::string& path) {
    switch (pipoca_file_pick_state()) {
        case 1:
            return Answer::Waiting;
        case 2:
            path = kPicked;
            return Answer::Ready;
        case 3:
            return Answer::Missing;
        default:
            return Answer::Idle;
    }
}

}  // namespace pipoca::platform::web
