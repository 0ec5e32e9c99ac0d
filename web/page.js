// The page's side of the game, run before it starts: the data folder kept in IndexedDB, the loading
// bar, and what the first tap asks the browser for (sound, fullscreen, the landscape lock).
(function () {
  var savesFolder = '/saves';
  Module.arguments = Module.arguments || ['--data-dir', savesFolder];

  // The saves, read from IndexedDB before the game starts and copied back whenever it asks
  // (after every replaced file). One copy runs at a time; asks meanwhile fold into one more.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(savesFolder);
    FS.mount(IDBFS, {}, savesFolder);
    addRunDependency('saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('the saves could not be read from IndexedDB: ' + err);
      removeRunDependency('saves');
    });
  });
  var copying = false, again = false;
  Module.nwPersistSaves = function () {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('the saves could not be written to IndexedDB: ' + err);
      copying = false;
      if (again) { again = false; Module.nwPersistSaves(); }
    });
  };

  // The loading bar: the game's code and its data file, by the bytes each has brought so far.
  var loaded = {}, total = {};
  function showProgress() {
    var have = 0, want = 0;
    for (var k in total) { have += loaded[k] || 0; want += total[k]; }
    var bar = document.getElementById('progress-bar');
    if (bar && want > 0) bar.style.width = Math.min(100, Math.round(100 * have / want)) + '%';
  }
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) { loaded.data = +m[1]; total.data = +m[2]; showProgress(); }
  };
  Module.instantiateWasm = function (imports, done) {
    var file = Module.locateFile ? Module.locateFile('index.wasm', '') : 'index.wasm';
    var request = new XMLHttpRequest();
    request.open('GET', file);
    request.responseType = 'arraybuffer';
    request.onprogress = function (e) {
      if (e.lengthComputable) { loaded.code = e.loaded; total.code = e.total; showProgress(); }
    };
    function failed(err) {
      var status = document.getElementById('status');
      if (status) status.textContent = 'The game could not start: ' + err;
      console.error('the game could not start: ' + err);
    }
    request.onerror = function () { failed('cannot load ' + file); };
    request.onload = function () {
      if (request.status !== 200) return failed('cannot load ' + file + ': ' + request.status);
      WebAssembly.instantiate(request.response, imports).then(function (result) {
        done(result.instance, result.module);
      }, failed);
    };
    request.send();
    return {};
  };
  Module.onRuntimeInitialized = function () {
    var overlay = document.getElementById('loading');
    if (overlay) overlay.hidden = true;
    Module.nwRunning = true;  // the game's own functions may be called from here on
  };

  // The first tap: sound may start only after a gesture, and so may fullscreen and the lock.
  function firstTap(event) {
    window.removeEventListener('pointerup', firstTap, true);
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') audio.resume();
    if (event.pointerType !== 'touch') return;  // a desktop browser keeps its window as it is
    var root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () { /* the browser says no: the game plays as it is */ });
  }
  window.addEventListener('pointerup', firstTap, true);
  // A tab about to go away copies what is still in memory.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.nwPersistSaves) Module.nwPersistSaves();
  });
})();
// Quit in a tab: the game has stopped, and starting it again is what a player can still want.
Module.onGameEnded = function () { location.reload(); };
