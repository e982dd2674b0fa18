// Another build of the page for the update path: the same files with a
// comment more in index.html, named after its content as the build names it
// (hosts/web/name_build.cmake). remove() deletes it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export function secondBuild(pageFolder, comment = 'the second build') {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quarnex-second-build-'));
  for (const name of fs.readdirSync(pageFolder)) fs.copyFileSync(path.join(pageFolder, name), path.join(folder, name));
  fs.appendFileSync(path.join(folder, 'index.html'), `<!-- ${comment} -->\n`);
  execFileSync('cmake', [`-DPAGE=${folder}`, `-DWORKER=${path.join(root, 'hosts/web/service_worker.js')}`,
                         '-P', path.join(root, 'hosts/web/name_build.cmake')]);
  const build = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8').match(/const Build = '(\w+)'/)[1];
  return { folder, build, remove: () => fs.rmSync(folder, { recursive: true, force: true }) };
}
