#!/usr/bin/env python3
"""The browser page in a real headless Chromium, served from this machine:

- every built-in level's tape, watched through a link at 8x, wins with the
  final state tarnholt-replay prints for it;
- a link carrying a level file and its tape ends with the tool's state and
  its outcome line;
- keys typed into the page win a small level, and the tape the page offers
  for download wins in the tool;
- a picture that is not a level, a tape beyond the limits and malformed
  links are refused with the desktop's texts;
- the language switch gives the Russian texts, the mid-end's caption too.

It prints how long the page takes to a playable field and what a tick
costs in the page and in the tool. Chromium that cannot start is a failure.

usage: page_test.py PAGE_DIR TARNHOLT_REPLAY LEVEL_SOURCES [--screenshot PNG]
"""

import base64
import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True   # nothing left beside the test
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, BrowserError  # noqa: E402

failures = []


def check(condition, what):
    if condition:
        print(f"ok    {what}")
    else:
        print(f"FAIL  {what}")
        failures.append(what)


def b64url(data):
    return base64.urlsafe_b64encode(data).decode().rstrip("=")


# ------------------------------------------------------------------ fixtures

COLOURS = {"#": (255, 0, 0), ".": (128, 0, 0), "@": (0, 255, 0), "*": (0, 0, 255), " ": (0, 0, 0)}


def level_bmp(rows):
    """A 60 x 40 level as a 24-bit BMP, from rows of the fixture notation."""
    width, height = 60, 40
    grid = [list(r.ljust(width, ".")) for r in rows] + [["."] * width for _ in range(height - len(rows))]
    for x in range(width):
        grid[0][x] = grid[height - 1][x] = "#"
    for y in range(height):
        grid[y][0] = grid[y][width - 1] = "#"
    pixels = bytearray()
    for y in reversed(range(height)):
        for x in range(width):
            r, g, b = COLOURS[grid[y][x]]
            pixels += bytes((b, g, r))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


# One step right digs, the next takes the only diamond.
SMALL_LEVEL = ["", ".@.*"]


def replay(tool, args, cwd=None):
    run = subprocess.run([tool] + args, capture_output=True, text=True, cwd=cwd)
    return run.returncode, run.stdout, run.stderr.strip()


# ------------------------------------------------------------------ the server

def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


# ------------------------------------------------------------------ the page

def open_page(browser, url):
    page = browser.new_page()
    page.navigate(url)
    page.wait_for("document.body && document.body.dataset.run === 'running'", what="the page to start level 1")
    return page, page.evaluate("Number(document.body.dataset.readyMs)")


def watch_fast(page, fragment, budget_ms):
    """Opens a link and lets the page's timers run in virtual time."""
    page.evaluate(f"location.hash = {fragment!r}; true")
    page.call("Emulation.setVirtualTimePolicy", {"policy": "advance", "budget": budget_ms})
    page.browser.wait_event("Emulation.virtualTimeBudgetExpired", timeout=120)
    return page.evaluate("({run: document.body.dataset.run, dump: document.getElementById('dump').textContent,"
                         " outcome: document.getElementById('outcome').textContent,"
                         " refusal: document.getElementById('refusal').textContent})")


def refusal_after(page, fragment):
    page.evaluate("document.getElementById('refusal').textContent = ''; "
                  f"location.hash = {fragment!r}; true")
    return page.wait_for("document.getElementById('refusal').textContent", what=f"a refusal of #{fragment}")


def check_builtin_tapes(page, tool, sources):
    for n in range(1, 31):
        tape_path = os.path.join(sources, f"level{n:02d}.tape")
        with open(tape_path, "rb") as f:
            tape = f.read()
        status, expected, _ = replay(tool, ["--builtin", str(n), tape_path])
        ticks = int(expected.split("\n", 1)[0].split()[1])
        # At 8x a tick every 18 ms; the budget holds the whole tape and more.
        got = watch_fast(page, f"builtin={n}&tape={b64url(tape)}&speed=8", ticks * 19 + 2000)
        check(status == 0 and got["run"] == "ended" and got["dump"] == expected
              and got["outcome"] == f"wins in {ticks} ticks",
              f"built-in level {n}: its tape wins in the page with the tool's final state ({ticks} ticks)")


def check_level_link(page, tool, work):
    # The tape of level 2, on the level file levelconv made of it: the page
    # plays a level file as test play does (the level after it counted as
    # there), the tool as its folder says, so the folder holds a next level.
    folder = os.path.join(work, "link")
    os.makedirs(folder)
    level = os.path.join(folder, "level1.bmp")
    shutil.copy(os.path.join(work, "levels", "level2.bmp"), level)
    shutil.copy(level, os.path.join(folder, "level2.bmp"))
    tape = os.path.join(folder, "level1.tape")
    shutil.copy(os.path.join(work, "sources", "level02.tape"), tape)
    status, expected, _ = replay(tool, ["level1.bmp", "level1.tape"], cwd=folder)
    _, table, _ = replay(tool, ["--check", folder])
    row = next(line for line in table.splitlines() if line.startswith("level1.bmp"))
    with open(level, "rb") as f:
        level_bytes = f.read()
    with open(tape, "rb") as f:
        tape_bytes = f.read()
    # Padded and unpadded base64url alike.
    fragment = f"level={base64.urlsafe_b64encode(level_bytes).decode()}&tape={b64url(tape_bytes)}&speed=8"
    got = watch_fast(page, fragment, 200 * 19 + 2000)
    check(status == 0 and got["dump"] == expected, "a link with a level file and its tape ends with the tool's state")
    check(row.split(None, 1)[1].strip() == got["outcome"],
          f"the link's outcome is the tool's: \"{got['outcome']}\" / \"{row}\"")


def check_keys(page, browser, tool, work):
    folder = os.path.join(work, "keys")
    downloads = os.path.join(work, "downloads")
    os.makedirs(folder)
    os.makedirs(downloads)
    level = os.path.join(folder, "level1.bmp")
    with open(level, "wb") as f:
        f.write(level_bmp(SMALL_LEVEL))
    page.set_files("#levelFile", [level])
    page.wait_for("document.getElementById('now').textContent.includes('level1.bmp')", what="the level file to open")
    page.evaluate("document.getElementById('screen').focus(); true")
    # Right until the run ends: a press before the tick that follows a move
    # is dropped, as in the game, however slow the machine is.
    deadline = time.monotonic() + 30
    while not page.evaluate("document.body.dataset.run === 'ended'"):
        if time.monotonic() > deadline:
            raise BrowserError("the small level was not won by the keys typed")
        page.key("ArrowRight", 39)
        time.sleep(0.2)
    outcome = page.evaluate("document.getElementById('outcome').textContent")
    dump = page.evaluate("document.getElementById('dump').textContent")
    check(outcome.startswith("wins in"), f"keys typed into the page win the small level ({outcome})")
    browser.call("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    page.evaluate("document.getElementById('download').click(); true")
    tape = os.path.join(downloads, "level1.tape")
    deadline = time.monotonic() + 20
    while not os.path.exists(tape) and time.monotonic() < deadline:
        time.sleep(0.1)
    check(os.path.exists(tape), "the page offers the run's tape for download as level1.tape")
    if not os.path.exists(tape):
        return
    shutil.copy(tape, os.path.join(folder, "level1.tape"))
    shutil.copy(level, os.path.join(folder, "level2.bmp"))
    status, expected, err = replay(tool, ["level1.bmp", "level1.tape"], cwd=folder)
    check(status == 0, f"the downloaded tape wins in tarnholt-replay {err}")
    check(expected == dump, "the tool's final state of the downloaded tape is the page's")
    # "Copy link" makes a link to the level and the run: opened, it is
    # watched to the same end.
    page.evaluate("document.getElementById('copyLink').click(); true")
    link = page.wait_for("document.getElementById('link').value", what="the copied link")
    shared = browser.new_page()
    shared.navigate(link)
    shared.wait_for("document.body && document.body.dataset.run === 'ended'", what="the shared link's watch to end")
    check(shared.evaluate("document.getElementById('dump').textContent") == dump and "#level=" in link
          and "&tape=" in link, "the copied link opens the level and watches the run to the same final state")
    shared.close()

    # The tape opened on the page is watched on the level to the same end.
    page.set_files("#tapeFile", [tape])
    page.wait_for("document.getElementById('now').textContent.startsWith('Watching level1.tape')", what="the watch")
    page.wait_for("document.body.dataset.run === 'ended'", what="the watch to end")
    check(page.evaluate("document.getElementById('dump').textContent") == dump,
          "the tape opened on the page is watched to the same final state")
    with open(tape) as f:
        first = f.readline()
    check("# ./tarnholt-replay --lives 3 --bombs 5 level1.bmp level1.tape" in first,
          f"the tape's first line names the command that replays it ({first.strip()})")


def check_refusals(page, tool, work):
    folder = os.path.join(work, "bad")
    os.makedirs(folder)
    picture = os.path.join(folder, "notalevel.png")
    with open(picture, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + bytes(64))
    _, _, said = replay(tool, [picture])
    desktop = said.replace("tarnholt-replay: ", "").replace(folder + "/", "")
    page.evaluate("document.getElementById('refusal').textContent = ''; true")
    page.set_files("#levelFile", [picture])
    got = page.wait_for("document.getElementById('refusal').textContent", what="the picture's refusal")
    check(got == desktop, f"a picture that is not a level is refused with the desktop's words: \"{got}\"")

    # A tape file beyond the byte limit, read no further than one byte past it.
    big = os.path.join(folder, "big.tape")
    with open(big, "wb") as f:
        f.truncate(64 * 1024 * 1024)
    _, _, said = replay(tool, ["--builtin", "1", big])
    desktop = said.replace("tarnholt-replay: ", "").replace(folder + "/", "")
    page.evaluate("document.getElementById('refusal').textContent = ''; true")
    page.set_files("#tapeFile", [big])
    got = page.wait_for("document.getElementById('refusal').textContent", what="the big tape's refusal")
    check(got == desktop, f"a tape file over the byte limit is refused with the desktop's words: \"{got}\"")

    # A tape beyond the tick limit, and a malformed line, as the tool says them.
    for name, text in (("long", "~2000000\n"), ("malformed", "R\nX\n")):
        path = os.path.join(folder, "link.tape")
        with open(path, "w") as f:
            f.write(text)
        _, _, said = replay(tool, ["--builtin", "1", "link.tape"], cwd=folder)
        desktop = said.replace("tarnholt-replay: ", "")
        got = refusal_after(page, f"builtin=1&tape={b64url(text.encode())}")
        check(got == desktop, f"a {name} tape in a link is refused as the tool refuses it: \"{got}\"")

    good_level = b64url(level_bmp(SMALL_LEVEL))
    malformed = [
        ("level=ab$c", "The link's level is not in base64url"),
        ("level=abcde", "The link's level is not in base64url"),
        (f"level={good_level}&tape=*", "The link's tape is not in base64url"),
        (f"level={good_level}&speed=9", "The link's speed \"9\" is not a number from 1 to 8"),
        (f"level={good_level}&level={good_level}", "The link gives \"level\" twice"),
        ("tape=Ug", "The link holds no level"),
        ("builtin=31", "The link's built-in level \"31\" is not a number from 1 to 30"),
        ("levle=AAAA", "The link's \"levle\" is none of level, builtin, tape, speed"),
        (f"level={b64url(b'hello')}", "link.bmp: file too short"),
    ]
    for fragment, expected in malformed:
        got = refusal_after(page, fragment)
        check(got == expected, f"the malformed link #{fragment[:30]} is refused: \"{got}\"")


def check_russian(page):
    page.evaluate("document.getElementById('russian').click(); location.hash = 'builtin=1'; true")
    got = page.wait_for("document.getElementById('counters').textContent.startsWith('Жизни') &&"
                        " document.getElementById('now').textContent", what="the Russian texts")
    check(got == "Игра: Уровень 1", f"the language switch gives the Russian texts ({got})")
    caption = page.evaluate("api.caption()")
    check(caption == "Уровень 1", f"the mid-end plays in the page's language: the caption is \"{caption}\"")
    page.evaluate("document.getElementById('english').click(); true")


def tick_figures(page, tool, work):
    """What a tick costs: all thirty tapes played by the page's core in a
    loop, and by tarnholt-replay --check in one run (less that run without
    the tapes, which reads and starts the levels only)."""
    sources = os.path.join(work, "sources")
    tapes = {n: b64url(open(os.path.join(sources, f"level{n:02d}.tape"), "rb").read()) for n in range(1, 31)}
    # The best of three passes: the browser compiles hot code better after
    # the first.
    per_tick_page = page.evaluate("""((tapes) => {
      let best = Infinity;
      for (let pass = 0; pass < 3; ++pass) {
        let ticks = 0, ms = 0;
        for (const [n, text] of Object.entries(tapes)) {
            const bytes = Uint8Array.from(atob(text.replace(/-/g, '+').replace(/_/g, '/')), (c) => c.charCodeAt(0));
            api.choose_builtin(Number(n));
            withBytes(bytes, (p, size) => api.choose_tape('t.tape', p, size));
            api.watch(1);
            const t0 = performance.now();
            while (!api.ended()) { api.timer_period(); ++ticks; }
            ms += performance.now() - t0;
        }
        best = Math.min(best, ms / ticks);
      }
      return best;
    })(%s)""" % json.dumps(tapes))
    with_tapes = os.path.join(work, "check")
    without = os.path.join(work, "check-no-tapes")
    os.makedirs(with_tapes)
    os.makedirs(without)
    ticks = 0
    for n in range(1, 31):
        for folder in (with_tapes, without):
            shutil.copy(os.path.join(work, "levels", f"level{n}.bmp"), folder)
        shutil.copy(os.path.join(sources, f"level{n:02d}.tape"), os.path.join(with_tapes, f"level{n}.tape"))
    _, table, _ = replay(tool, ["--check", with_tapes])
    ticks = sum(int(line.split("wins in ")[1].split()[0]) for line in table.splitlines() if "wins in" in line)

    def best_of(folder, runs=7):
        best = None
        for _ in range(runs):
            start = time.perf_counter()
            replay(tool, ["--check", folder])
            took = time.perf_counter() - start
            best = took if best is None else min(best, took)
        return best

    per_tick_tool = max(best_of(with_tapes) - best_of(without), 0) * 1000 / ticks
    print(f"figure: a tick costs {per_tick_page * 1000:.1f} us in the page and {per_tick_tool * 1000:.1f} us "
          f"in tarnholt-replay (the thirty built-in tapes, {ticks} ticks)")


def main(argv):
    screenshot = None
    if "--screenshot" in argv:
        i = argv.index("--screenshot")
        screenshot = argv[i + 1]
        del argv[i:i + 2]
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    page_dir, tool, sources = (os.path.abspath(a) for a in argv)
    work = tempfile.mkdtemp(prefix="tarnholt-page-test-")
    try:
        os.symlink(sources, os.path.join(work, "sources"))
        # The level files levelconv makes (the page is built from the same).
        os.makedirs(os.path.join(work, "levels"))
        subprocess.run([os.path.join(os.path.dirname(tool), "levelconv"), sources, os.path.join(work, "levels")],
                       check=True, capture_output=True)
        size = sum(os.path.getsize(os.path.join(page_dir, f)) for f in os.listdir(page_dir))
        check(size < 2 * 1024 * 1024, f"the page's files are under 2 MB ({size} bytes)")
        server, url = serve(page_dir)
        try:
            browser = Browser()
        except BrowserError as e:
            print(f"FAIL  {e}")
            return 1
        try:
            page, ms = open_page(browser, url)
            print(f"figure: from loading the page to a playable field took {ms} ms")
            check_refusals(page, tool, work)
            check_russian(page)
            check_keys(page, browser, tool, work)
            tick_figures(page, tool, work)
            if screenshot:
                take_screenshot(browser, url, sources, screenshot)
            # Virtual time last: it stays in force on the page.
            check_level_link(page, tool, work)
            check_builtin_tapes(page, tool, sources)
        finally:
            browser.close()
            server.shutdown()
    except BrowserError as e:
        print(f"FAIL  {e}")
        failures.append(str(e))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


def take_screenshot(browser, url, sources, path):
    """The page as a player sees it: level 11's tape watched part of the way."""
    page = browser.new_page()
    page.call("Emulation.setDeviceMetricsOverride", {"width": 1320, "height": 860, "deviceScaleFactor": 1,
                                                    "mobile": False})
    with open(os.path.join(sources, "level11.tape"), "rb") as f:
        tape = f.read()
    page.navigate(url + f"#builtin=11&tape={b64url(tape)}&speed=8")
    page.wait_for("document.body && document.body.dataset.run === 'running'")
    page.wait_for("api.counter(2) + api.counter(3) <= 10", timeout=60, what="the watch to get going")
    page.evaluate("document.getElementById('state').open = false; true")
    page.key("Pause", 19)
    time.sleep(0.5)
    shot = page.call("Page.captureScreenshot", {"format": "png"})
    with open(path, "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    page.close()
    print(f"screenshot: {path}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
