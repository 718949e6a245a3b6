// Run before the game starts (emscripten's pre-js): the program folder (configuration, high
// scores, error log) lives in the page's IndexedDB. It is mounted and read in before main, and the
// game copies it back after every write (engine/web/ProgramStorage.cpp).
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function() {
  var folder = '/keshvale';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('program-folder');
  FS.syncfs(true, function(error) {
    // Without the browser's storage (a private window, say) the game still plays; scores then last
    // until the page closes.
    if (error) console.warn('Keshvale: the saved program folder could not be read', error);
    removeRunDependency('program-folder');
  });
});
