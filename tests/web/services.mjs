// A real torsigrid-services on 127.0.0.1 for the browser tests, on a throw-away database, with
// the page's origin allowed; and a rival player who reaches it straight from node.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// Resolves to { url, lines, call(), stop() } once the server listens; lines are its log lines.
export async function startServices(binary, pageOrigin, extra = []) {
  if (!existsSync(binary)) throw new Error(`no ${binary}: build the desktop first (tools/build.sh) or set TORSIGRID_SERVICES`);
  const folder = mkdtempSync(path.join(os.tmpdir(), 'torsigrid-web-services-'));
  const server = spawn(binary, ['--listen', `127.0.0.1:${process.env.SERVICES_TEST_PORT || 0}`, '--database', path.join(folder, 'players.sqlite3'),
                                '--allow-origin', pageOrigin, ...extra], { stdio: ['ignore', 'pipe', 'pipe'] });
  const lines = [];
  server.stderr.on('data', (chunk) => lines.push(...chunk.toString().split('\n').filter(Boolean)));
  const [banner] = await Promise.race([
    once(server.stdout, 'data'),
    once(server, 'exit').then(([code]) => { throw new Error(`torsigrid-services ended (${code}): ${lines.join('; ')}`); }),
  ]);
  const address = /listening on (\S+)/.exec(banner.toString());
  if (!address) throw new Error(`torsigrid-services said: ${banner}`);
  const url = `http://${address[1]}`;
  return {
    url,
    lines,
    async call(method, route, token, body) {
      const headers = token ? { Authorization: `Bearer ${token}` } : {};
      if (body) headers['Content-Type'] = 'application/json';
      const response = await fetch(url + route, { method, headers, body: body && JSON.stringify(body) });
      return { status: response.status, body: await response.json() };
    },
    async stop() {
      if (server.exitCode === null && server.signalCode === null) {
        server.kill('SIGTERM');
        await once(server, 'exit');
      }
      rmSync(folder, { recursive: true, force: true });
    },
  };
}
