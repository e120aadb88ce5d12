// The page around the game: loading, the saved data in IndexedDB, one game per browser, the back
// button, the share sheet, links, and the CJK fonts when they are needed.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const cjkKey = 'torsigrid-cjk';

  // A drawing buffer beyond about 2.5 K pixels on its long side costs more frame time than the
  // eye gains on a phone.
  const screenDpr = window.devicePixelRatio || 1;
  const maxLongSide = 2560;
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get() {
      const longSide = Math.max(window.innerWidth, window.innerHeight) || 1;
      return Math.max(1, Math.min(screenDpr, 3, maxLongSide / longSide));
    },
  });

  function platform() {
    const agent = navigator.userAgent;
    if (/android/i.test(agent)) return 'android';
    if (/iphone|ipad|ipod/i.test(agent) || (/macintosh/i.test(agent) && navigator.maxTouchPoints > 1)) return 'ios';
    return 'other';
  }

  const languages = {
    en: 'English', de: 'German', ru: 'Russian', fr: 'French', es: 'Spanish', pt: 'Portuguese',
    ja: 'Japanese', ko: 'Korean', vi: 'Vietnamese', id: 'Indonesian',
    'zh-cn': 'ChineseSimplified', 'zh-tw': 'ChineseTraditional',
  };
  function browserLanguage() {
    const tag = (navigator.language || 'en').toLowerCase();
    if (tag.startsWith('zh')) return /tw|hk|mo|hant/.test(tag) ? 'zh-tw' : 'zh-cn';
    const base = tag.split('-')[0];
    return languages[base] ? base : 'en';
  }
  const language = languages[params.get('lang')] ? params.get('lang') : browserLanguage();
  const isCjk = (code) => code === 'ja' || code === 'ko' || code.startsWith('zh');

  function gameArguments() {
    const args = ['--data-dir', '/data', '--platform', platform(), '--device-language', languages[language]];
    // A test's fixed game: the same seed and clock give the same puzzles.
    if (/^\d{1,19}$/.test(params.get('seed') || '')) args.push('--seed', params.get('seed'));
    if (/^[0-9T:+Z.-]{10,40}$/.test(params.get('clock') || '')) args.push('--clock', params.get('clock'));
    if (params.has('offline')) args.push('--offline');
    return args;
  }

  const notices = {
    en: ['Torsigrid is already open in another tab.', 'This tab starts when that one is closed.'],
    de: ['Torsigrid ist schon in einem anderen Tab geöffnet.', 'Dieser Tab startet, sobald jener geschlossen ist.'],
    ru: ['Torsigrid уже открыт в другой вкладке.', 'Эта вкладка запустится, когда та будет закрыта.'],
    fr: ['Torsigrid est déjà ouvert dans un autre onglet.', 'Cet onglet démarrera quand l’autre sera fermé.'],
    es: ['Torsigrid ya está abierto en otra pestaña.', 'Esta pestaña empezará cuando se cierre aquella.'],
    pt: ['O Torsigrid já está aberto noutro separador.', 'Este separador começa quando o outro fechar.'],
    ja: ['Torsigrid は別のタブで開いています。', 'そのタブを閉じると、このタブで始まります。'],
    ko: ['Torsigrid가 이미 다른 탭에서 열려 있습니다.', '그 탭을 닫으면 이 탭에서 시작됩니다.'],
    'zh-cn': ['Torsigrid 已在另一个标签页中打开。', '关闭那个标签页后，这里就会开始。'],
    'zh-tw': ['Torsigrid 已在另一個分頁中開啟。', '關閉那個分頁後，這裡就會開始。'],
    vi: ['Torsigrid đang mở ở một thẻ khác.', 'Thẻ này sẽ bắt đầu khi thẻ kia được đóng.'],
    id: ['Torsigrid sudah terbuka di tab lain.', 'Tab ini dimulai saat tab itu ditutup.'],
  };
  function showElsewhereNotice() {
    const [text, hint] = notices[language] || notices.en;
    document.getElementById('notice-text').textContent = text;
    document.getElementById('notice-hint').textContent = hint;
    document.getElementById('notice').hidden = false;
    loading.hidden = true;
  }

  function setProgress(fraction) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
  }

  // Writes /data back to IndexedDB; requests during a write are folded into one more write.
  let syncing = false;
  let syncAgain = false;
  function syncData() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn('Saving to IndexedDB failed:', error);
      if (syncAgain) {
        syncAgain = false;
        syncData();
      }
    });
  }

  function share(text, file) {
    let blob = null;
    try {
      blob = new Blob([Module.FS.readFile(file)], { type: 'image/png' });
    } catch (error) {
      console.warn('No picture to share:', error);
    }
    const picture = blob && new File([blob], 'torsigrid.png', { type: 'image/png' });
    if (picture && navigator.canShare && navigator.canShare({ files: [picture] })) {
      navigator.share({ text, files: [picture] }).catch(() => {});
    } else if (picture) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(picture);
      link.download = 'torsigrid.png';
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    } else if (navigator.share) {
      navigator.share({ text }).catch(() => {});
    }
  }

  function openLink(url) {
    window.open(url, '_blank', 'noopener');
  }

  let cjkRequested = false;
  let cjkLoading = false;
  function loadCjkFonts() {
    if (cjkRequested) return;
    cjkRequested = true;
    cjkLoading = true;
    try { localStorage.setItem(cjkKey, '1'); } catch (error) { /* private mode: fetched again next time */ }
    const script = document.createElement('script');
    script.src = 'cjk-fonts.js';
    document.body.appendChild(script);
  }

  // The first tap also unlocks sound, which browsers keep silent until the player acts.
  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }

  // The browser's back is the game's back key. One history entry stands in front of the page;
  // the game takes each back press until it has nowhere to go back to, then the page is left.
  // Browsers skip entries added before the player has touched the page, so it is added then.
  let guarded = false;
  function guardHistory() {
    if (guarded) return;
    guarded = true;
    history.pushState({ torsigrid: true }, '');
  }
  window.addEventListener('popstate', () => {
    if (!guarded) return;
    guarded = false;
    if (Module._TorsigridBack()) guardHistory();
    else history.back();
  });

  function onPlayerAction() {
    unlockAudio();
    guardHistory();
  }

  function exposeDriver() {
    // For tests: the driver's commands, one JSON object in and one out.
    window.torsigridDriver = (command) =>
      JSON.parse(Module.ccall('TorsigridDriver', 'string', ['string'], [JSON.stringify(command)]));
    window.torsigridTimeFrames = (frames) => Module._TorsigridTimeFrames(frames);
    window.torsigridFrameReport = () => {
      const text = Module.ccall('TorsigridFrameReport', 'string', [], []);
      return text ? JSON.parse(text) : null;
    };
  }

  function startGame() {
    let totalDependencies = 0;
    window.Module = {
      canvas,
      arguments: gameArguments(),
      torsigrid: { syncData, share, openLink, loadCjkFonts },
      preRun: [() => {
        Module.ENV.SDL_AUDIODRIVER = 'emscripten';
        Module.ENV.TORSIGRID_ASSETS = '/assets';
        Module.FS.mkdir('/data');
        Module.FS.mount(Module.IDBFS, {}, '/data');
        Module.addRunDependency('torsigrid-data');
        Module.FS.syncfs(true, (error) => {
          if (error) console.warn('Reading the saved data failed:', error);
          Module.removeRunDependency('torsigrid-data');
        });
      }],
      postRun: [() => {
        requestAnimationFrame(() => {
          window.torsigridFirstFrame = performance.now();
          loading.hidden = true;
        });
        if (params.has('driver')) exposeDriver();
      }],
      setStatus(text) {
        const match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
        if (match) setProgress(0.1 + 0.8 * (Number(match[1]) / Number(match[2])));
      },
      monitorRunDependencies(left) {
        totalDependencies = Math.max(totalDependencies, left);
        if (left === 0 && cjkLoading && window.torsigridFirstFrame) {
          cjkLoading = false;
          Module._TorsigridFontsArrived();
        }
      },
      printErr(text) { console.warn(text); },
    };
    setProgress(0.05);
    // A CJK player, or one who needed the CJK fonts before, gets them before the first frame.
    let wantsCjk = isCjk(language);
    try { wantsCjk = wantsCjk || localStorage.getItem(cjkKey) === '1'; } catch (error) { /* none */ }
    if (wantsCjk) {
      cjkRequested = true;
      const fonts = document.createElement('script');
      fonts.src = 'cjk-fonts.js';
      document.body.appendChild(fonts);
    }
    const game = document.createElement('script');
    game.src = 'torsigrid.js';
    document.body.appendChild(game);
  }

  for (const type of ['touchend', 'pointerup', 'keydown']) window.addEventListener(type, onPlayerAction, true);
  window.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('gesturestart', (event) => event.preventDefault());
  document.addEventListener('dblclick', (event) => event.preventDefault(), { passive: false });
  const hidden = () => { if (window.Module && Module._TorsigridPageHidden) Module._TorsigridPageHidden(); };
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') hidden(); });
  window.addEventListener('pagehide', hidden);

  if ('serviceWorker' in navigator && !params.has('nosw')) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('No offline copy:', error));
  }

  // One game per browser: a second tab waits, so it cannot write over the first one's record.
  if (navigator.locks) {
    navigator.locks.request('torsigrid-game', { ifAvailable: true }, (lock) => {
      if (!lock) {
        showElsewhereNotice();
        navigator.locks.request('torsigrid-game', () => location.reload());
        return undefined;
      }
      startGame();
      return new Promise(() => {}); // held for the page's life
    });
  } else {
    startGame();
  }
})();
