// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's data folder (progress, and the grown-ups' settings in config/): emscripten's file system keeps
// files in memory only, so the folder is mounted on IndexedDB. Loading it is asynchronous;
// main, and with it the engine, waits for it as a run dependency. Prefs calls
// Module.pipocaStoreData() after each save to copy the folder back.
// Linked with --pre-js; needs -lidbfs.js.

Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  var root = '/data';
  // The game's usual rules then put its files in /data/pipoca and the grown-ups' settings,
  // which must outlive the page too, in /data/config/pipoca/settings.ini.
  ENV['XDG_DATA_HOME'] = root;
  ENV['XDG_CONFIG_HOME'] = root + '/config';
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  addRunDependency('pipoca-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('Saved progress could not be read from this browser (' + err + '); starting afresh');
    // The language chosen on an earlier visit, known to the page before the game says it (the
    // turning phone may speak on the splash; the prefs file holds "s<TAB>lang<TAB>CODE").
    try {
      var saved = /^s\tlang\t(\w+)$/m.exec(FS.readFile(root + '/pipoca/prefs', { encoding: 'utf8' }));
      if (saved && Module['pipocaLanguage']) Module['pipocaLanguage'](saved[1]);
    } catch (e) {
      // no saved choice yet
    }
    removeRunDependency('pipoca-data');
  });
});

// One copy at a time; a save during a copy asks for one more after it.
Module['pipocaStoreData'] = (function () {
  var busy = false, again = false, warned = false;
  function run() {
    busy = true;
    FS.syncfs(false, function (err) {
      if (err && !warned) {
        warned = true;
        console.error('Progress could not be kept in this browser (' + err + ')');
      }
      if (again) {
        again = false;
        run();
      } else {
        busy = false;
      }
    });
  }
  return function () {
    if (busy) again = true;
    else run();
  };
})();
