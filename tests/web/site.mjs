// The built site served on 127.0.0.1 by tools/web/serve.py, for the browser tests.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const serveScript = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tools/web/serve.py');

// Resolves to { url, stop() } once the server answers.
export async function serveSite(siteDir, port = Number(process.env.WEB_TEST_PORT || 0)) {
  const server = spawn('python3', [serveScript, siteDir, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
  process.on('exit', () => server.kill());
  const [line] = await Promise.race([
    once(server.stdout, 'data'),
    once(server, 'exit').then(([code]) => { throw new Error(`the server ended (${code})`); }),
  ]);
  const url = line.toString().trim().split('\n')[0];
  return {
    url,
    async stop() {
      if (server.exitCode !== null || server.signalCode !== null) return;
      server.kill('SIGTERM');
      await once(server, 'exit');
    },
  };
}
