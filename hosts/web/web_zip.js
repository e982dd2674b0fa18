// Zip files, as the page exports the player's folder in one: export writes
// stored entries; reading takes deflated entries too, as other programs
// write them. Sizes and CRCs are checked, so a damaged file is refused.
mergeInto(LibraryManager.library, {
  $QuarnexZip: {
    crcTable: null,

    crc32: function(bytes) {
      var zip = QuarnexZip;
      if (!zip.crcTable) {
        zip.crcTable = new Uint32Array(256);
        for (var n = 0; n < 256; ++n) {
          var c = n;
          for (var k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
          zip.crcTable[n] = c >>> 0;
        }
      }
      var crc = 0xFFFFFFFF;
      for (var i = 0; i < bytes.length; ++i) crc = zip.crcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >>> 8);
      return (crc ^ 0xFFFFFFFF) >>> 0;
    },

    // DOS time and date fields of now.
    dosStamp: function() {
      var now = new Date();
      return {
        time: (now.getHours() << 11) | (now.getMinutes() << 5) | (now.getSeconds() >> 1),
        date: ((now.getFullYear() - 1980) << 9) | ((now.getMonth() + 1) << 5) | now.getDate(),
      };
    },

    write: function(entries) {
      var zip = QuarnexZip;
      var stamp = zip.dosStamp();
      var parts = [], central = [], offset = 0;
      entries.forEach(function(entry) {
        var name = new TextEncoder().encode(entry.name);
        var crc = zip.crc32(entry.bytes), size = entry.bytes.length;
        var local = new DataView(new ArrayBuffer(30));
        [[0, 0x04034b50, 4], [4, 20, 2], [10, stamp.time, 2], [12, stamp.date, 2],
         [14, crc, 4], [18, size, 4], [22, size, 4], [26, name.length, 2]].forEach(function(field) {
          if (field[2] === 4) local.setUint32(field[0], field[1], true);
          else local.setUint16(field[0], field[1], true);
        });
        var record = new DataView(new ArrayBuffer(46));
        [[0, 0x02014b50, 4], [4, 20, 2], [6, 20, 2], [12, stamp.time, 2], [14, stamp.date, 2],
         [16, crc, 4], [20, size, 4], [24, size, 4], [28, name.length, 2],
         [42, offset, 4]].forEach(function(field) {
          if (field[2] === 4) record.setUint32(field[0], field[1], true);
          else record.setUint16(field[0], field[1], true);
        });
        parts.push(new Uint8Array(local.buffer), name, entry.bytes);
        central.push(new Uint8Array(record.buffer), name);
        offset += 30 + name.length + size;
      });
      var centralSize = central.reduce(function(sum, part) { return sum + part.length; }, 0);
      var end = new DataView(new ArrayBuffer(22));
      end.setUint32(0, 0x06054b50, true);
      end.setUint16(8, entries.length, true);
      end.setUint16(10, entries.length, true);
      end.setUint32(12, centralSize, true);
      end.setUint32(16, offset, true);
      return new Blob(parts.concat(central, [new Uint8Array(end.buffer)]));
    },

    inflate: function(bytes) {
      if (!window.DecompressionStream) return Promise.reject(new Error('no inflate'));
      var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      return new Response(stream).arrayBuffer().then(function(buffer) { return new Uint8Array(buffer); });
    },

    // Resolves with [{name, bytes}]; rejects a file that is no zip, or is
    // damaged, or holds an entry in a form other than stored or deflated.
    read: function(bytes) {
      var zip = QuarnexZip;
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      var end = -1;
      for (var at = bytes.length - 22; at >= 0 && at >= bytes.length - 22 - 65535; --at) {
        if (view.getUint32(at, true) === 0x06054b50) { end = at; break; }
      }
      if (end < 0) return Promise.reject(new Error('no zip'));
      var count = view.getUint16(end + 10, true);
      var record = view.getUint32(end + 16, true);
      var reads = [];
      try {
        for (var i = 0; i < count; ++i) {
          if (view.getUint32(record, true) !== 0x02014b50) throw new Error('damaged');
          var method = view.getUint16(record + 10, true);
          var crc = view.getUint32(record + 16, true);
          var packed = view.getUint32(record + 20, true), size = view.getUint32(record + 24, true);
          var nameLength = view.getUint16(record + 28, true);
          var extra = view.getUint16(record + 30, true), comment = view.getUint16(record + 32, true);
          var local = view.getUint32(record + 42, true);
          var name = new TextDecoder().decode(bytes.subarray(record + 46, record + 46 + nameLength));
          record += 46 + nameLength + extra + comment;
          if (view.getUint32(local, true) !== 0x04034b50) throw new Error('damaged');
          var start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
          if (start + packed > bytes.length) throw new Error('damaged');
          var data = bytes.slice(start, start + packed);
          if (name.endsWith('/')) continue;  // a folder
          if (method !== 0 && method !== 8) throw new Error('unknown method');
          reads.push((method === 0 ? Promise.resolve(data) : zip.inflate(data)).then(
              (function(name, crc, size) {
                return function(content) {
                  if (content.length !== size || zip.crc32(content) !== crc) throw new Error('damaged');
                  return {name: name, bytes: content};
                };
              })(name, crc, size)));
        }
      } catch (e) {
        return Promise.reject(e);
      }
      return Promise.all(reads);
    },
  },
});
