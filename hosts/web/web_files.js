// The player's folder in the page: kept in IndexedDB (one write after
// another, with persistent storage asked for at the first), exported as one
// zip file and imported from zip files or single files. Every imported file
// passes the game's own readers first (webImportRefusal); one the game
// refuses is named and not stored, and a stored file is replaced only when
// the player says so.
mergeInto(LibraryManager.library, {
  $QuarnexFiles__deps: ['$FS', '$QuarnexPage', '$QuarnexZip', 'malloc', 'free'],
  $QuarnexFiles: {
    Folder: '/quarnex',
    ExportName: 'quarnex-saves.zip',
    queue: null,
    persistenceAsked: false,

    say: function(text) {
      var status = document.getElementById('status');
      if (status) status.textContent = text;
    },

    // Some browsers delete a site's storage after a while without a visit
    // unless it is persistent; the first save is when there is something
    // to lose.
    askPersistence: function() {
      var files = QuarnexFiles;
      if (files.persistenceAsked || !navigator.storage || !navigator.storage.persist) return;
      files.persistenceAsked = true;
      navigator.storage.persisted().then(function(persisted) {
        if (!persisted) return navigator.storage.persist();
      }).catch(function() {});
    },

    // Resolves true when every change so far is in IndexedDB. When the
    // store refuses them, the folder is put back as the store holds it:
    // the game has said the save failed, so a later store must not keep
    // the file after all.
    store: function() {
      var files = QuarnexFiles;
      files.askPersistence();
      var previous = files.queue || Promise.resolve();
      files.queue = previous.then(function() {
        return new Promise(function(resolve) {
          FS.syncfs(false, function(error) {
            if (!error) resolve(true);
            else FS.syncfs(true, function() { resolve(false); });
          });
        });
      });
      return files.queue;
    },

    isPlayerFile: function(name) {
      var sp = stackSave();
      var player = _webIsPlayerFile(allocateUTF8OnStack(name));
      stackRestore(sp);
      return player !== 0;
    },

    refusal: function(name, bytes) {
      var sp = stackSave();
      var at = _malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, at);
      var text = UTF8ToString(_webImportRefusal(allocateUTF8OnStack(name), at, bytes.length));
      _free(at);
      stackRestore(sp);
      return text;
    },

    storedNames: function() {
      var files = QuarnexFiles;
      return FS.readdir(files.Folder).filter(function(name) {
        return FS.isFile(FS.stat(files.Folder + '/' + name).mode) && files.isPlayerFile(name);
      });
    },

    exportFolder: function() {
      var files = QuarnexFiles;
      var names = files.storedNames().sort();
      if (!names.length) {
        files.say('Nothing is saved yet, so there is nothing to export.');
        return;
      }
      var entries = names.map(function(name) {
        return {name: name, bytes: FS.readFile(files.Folder + '/' + name)};
      });
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([QuarnexZip.write(entries)], {type: 'application/zip'}));
      link.download = files.ExportName;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
      files.say('Exported ' + names.length + ' file' + (names.length === 1 ? '' : 's') +
                ' as ' + files.ExportName + '.');
    },

    // The files a picked or dropped file holds: a zip's entries (by their
    // own names, without folders), or the file itself.
    unpack: function(file) {
      return file.arrayBuffer().then(function(buffer) {
        var bytes = new Uint8Array(buffer);
        if (!/\.zip$/i.test(file.name)) return [{name: file.name, bytes: bytes}];
        return QuarnexZip.read(bytes).then(function(entries) {
          return entries.map(function(entry) {
            return {name: entry.name.split('/').pop(), bytes: entry.bytes};
          }).filter(function(entry) { return entry.name !== ''; });
        }, function() {
          return [{refused: '"' + file.name + '" is not a zip file Quarnex can read.'}];
        });
      });
    },

    // The stored file of this name whatever its case, as the game finds it.
    storedName: function(name) {
      var upper = name.toUpperCase();
      return QuarnexFiles.storedNames().find(function(stored) {
        return stored.toUpperCase() === upper;
      });
    },

    sameBytes: function(a, b) {
      if (a.length !== b.length) return false;
      for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
      return true;
    },

    // One file: 'stored', 'same' (already stored as it is), 'kept' (the
    // player kept the stored one) or the refusal's text.
    importOne: function(entry) {
      var files = QuarnexFiles;
      if (entry.refused) return entry.refused;
      var refusal = files.refusal(entry.name, entry.bytes);
      if (refusal) return refusal;
      var stored = files.storedName(entry.name);
      var path = files.Folder + '/' + (stored || entry.name.toUpperCase());
      if (stored) {
        if (files.sameBytes(FS.readFile(path), entry.bytes)) return 'same';
        if (!window.confirm('Replace the stored ' + stored + ' with the imported one?')) return 'kept';
      }
      FS.writeFile(path, entry.bytes);
      return 'stored';
    },

    importFiles: function(picked) {
      var files = QuarnexFiles;
      if (!picked.length) return Promise.resolve();
      return Promise.all(picked.map(files.unpack)).then(function(lists) {
        var outcomes = [].concat.apply([], lists).map(files.importOne);
        var count = function(what) {
          return outcomes.filter(function(outcome) { return outcome === what; }).length;
        };
        var refusals = outcomes.filter(function(outcome) {
          return ['stored', 'same', 'kept'].indexOf(outcome) < 0;
        });
        var parts = [];
        var stored = count('stored');
        if (stored || !refusals.length) {
          parts.push('Imported ' + stored + ' file' + (stored === 1 ? '' : 's') + '.');
        }
        if (count('same')) parts.push(count('same') + ' already stored as they were.');
        if (count('kept')) parts.push(count('kept') + ' kept as stored.');
        parts = parts.concat(refusals.map(function(refusal) { return refusal + ' Not stored.'; }));
        var done = stored ? files.store() : Promise.resolve(true);
        return done.then(function(kept) {
          if (!kept) parts.unshift('The browser refused to keep the imported files.');
          files.say(parts.join(' '));
          Module['quarnexImports'] = (Module['quarnexImports'] || 0) + 1;  // for the tests
        });
      });
    },
  },
});
