#!/usr/bin/env python3
"""Start-up time to the first top-level window mapped, ours beside the peer calculators.

Needed for this bench only (not installed by scripts/install-deps.sh):
  Xvfb, libX11 (read through ctypes), util-linux (taskset), python3;
  the peers from Debian: speedcrunch, kcalc, gnome-calculator (a missing peer is skipped);
  dbus-daemon (optional: gives every program a session bus, as on a desktop).

One Xvfb server; every program is started in turn (the order rotated each round), the
clock taken just before the fork and stopped when the X server reports the map of the
program's first top-level window (MapNotify on the root window, override-redirect windows
ignored; no window manager). After a short settle the peak memory (VmHWM) is read and the
program closed as by a window manager's close button (WM_DELETE_WINDOW: it saves its
settings), its process group killed if it lingers. Run it under taskset: Xvfb, the bus and every program inherit the
cores. HOME is a fresh temporary folder; the warm-up rounds leave the peers' settings and
caches written, so the counted rounds are warm starts.

Ours starts from a prepared program folder (the executable and data/):
  ours             - a folder where a start has already written its files (warm);
  ours first start - a fresh copy each run, the language already chosen: writes the flags,
                     the jdlv patterns and the sounds, then maps the main window;
  ours first start to the language chooser - a fresh copy each run with nothing chosen:
                     the chooser is the first window mapped (after the same writes).
The copies are made before the clock starts.

    taskset -c 4,5 python3 bench/startup_bench.py --runs 20
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("pad", ctypes.c_long * 32)]


class MapWatcher:
    """Waits for MapNotify of top-level windows on one display."""

    def __init__(self, display_name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                ctypes.POINTER(XWindowAttributes)]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                      ctypes.POINTER(XClientMessageEvent)]
        self.dpy = self.x.XOpenDisplay(display_name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display_name)
        root = self.x.XDefaultRootWindow(self.dpy)
        self.x.XSelectInput(self.dpy, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.dpy)
        self.fd = self.x.XConnectionNumber(self.dpy)
        self.protocols = self.x.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        self.delete_window = self.x.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", 0)

    def close(self, window):
        """Asks the window to close, as a window manager's close button does."""
        ev = XClientMessageEvent(type=33, window=window, message_type=self.protocols, format=32)
        ev.data[0] = self.delete_window
        self.x.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(ev))
        self.x.XFlush(self.dpy)

    def drain(self):
        ev = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(ev))

    def wait_map(self, deadline):
        """(time in ns, window, width, height) of the next top-level map, or None at the deadline."""
        ev = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(ev))
                if ev.type == MAP_NOTIFY and not ev.xmap.override_redirect:
                    t = time.perf_counter_ns()
                    attrs = XWindowAttributes()
                    self.x.XGetWindowAttributes(self.dpy, ev.xmap.window, ctypes.byref(attrs))
                    return t, ev.xmap.window, attrs.width, attrs.height
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)


def vm_hwm_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def start_xvfb():
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(r)
    return proc, ":" + number.decode().strip()


def start_dbus(env):
    if not shutil.which("dbus-daemon"):
        return None, None
    proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                            start_new_session=True)
    address = proc.stdout.readline().decode().strip()
    return proc, address


def make_program_folder(dest, toolbox, data, params):
    os.makedirs(dest)
    shutil.copy2(toolbox, os.path.join(dest, "toolbox"))
    shutil.copytree(data, dest, dirs_exist_ok=True)
    if params:
        with open(os.path.join(dest, "param_calc.txt"), "w", newline="") as f:
            f.write("".join(f"{s}\t{k}\t{v}\r\n" for s, k, v in params))
    return os.path.join(dest, "toolbox")


class Program:
    def __init__(self, name, argv, prepare=None):
        self.name = name
        self.argv = argv
        self.prepare = prepare  # called before each run, returns argv (a fresh copy)
        self.times = []
        self.hwm = []
        self.sizes = set()


def run_once(prog, watcher, env, timeout):
    argv = prog.prepare() if prog.prepare else prog.argv
    watcher.drain()
    t0 = time.perf_counter_ns()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    got = watcher.wait_map(time.monotonic() + timeout)
    if not got:
        return proc, None, None
    t, window, width, height = got
    return proc, (t - t0) / 1e6, (width, height, window)


def finish(proc, watcher, window, settle):
    """VmHWM after the settle; then a normal close (settings saved), killed if it lingers."""
    time.sleep(settle)
    hwm = vm_hwm_kib(proc.pid)
    if window:
        watcher.close(window)
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    proc.wait()
    return hwm


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=20, help="measured runs per program")
    ap.add_argument("--warmup", type=int, default=2, help="rounds run first and not counted")
    ap.add_argument("--toolbox", default=os.path.join(root, "build-release", "toolbox"))
    ap.add_argument("--data", default=os.path.join(root, "data"))
    ap.add_argument("--settle", type=float, default=0.5, help="seconds after the map before VmHWM is read")
    ap.add_argument("--timeout", type=float, default=20.0)
    ap.add_argument("--no-dbus", action="store_true", help="no session bus")
    ap.add_argument("--only", default="", help="comma-separated names of the programs to run (as printed)")
    args = ap.parse_args()

    cores = sorted(os.sched_getaffinity(0))
    with open("/proc/loadavg") as f:
        load = " ".join(f.read().split()[:3])
    print(f"cores {','.join(map(str, cores))}; load average {load}; {args.runs} runs each, "
          f"{args.warmup} warm-up rounds not counted")

    work = tempfile.mkdtemp(prefix="startup_bench.")
    env = dict(os.environ)
    for k in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
        env.pop(k, None)
    env["HOME"] = os.path.join(work, "home")
    env["XDG_RUNTIME_DIR"] = os.path.join(work, "run")
    env["XDG_CONFIG_HOME"] = os.path.join(work, "home", ".config")
    env["XDG_CACHE_HOME"] = os.path.join(work, "home", ".cache")
    env["XDG_DATA_HOME"] = os.path.join(work, "home", ".local", "share")
    os.makedirs(env["HOME"])
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    env.setdefault("LANG", "C.UTF-8")

    xvfb, display = start_xvfb()
    env["DISPLAY"] = display
    dbus = None
    if not args.no_dbus:
        dbus, address = start_dbus(env)
        if address:
            env["DBUS_SESSION_BUS_ADDRESS"] = address
    print(f"display {display}; session bus {'yes' if 'DBUS_SESSION_BUS_ADDRESS' in env else 'no'}")

    chosen = [("init", "fpk3", "1"), ("init", "des_trad", "0")]
    warm_exe = make_program_folder(os.path.join(work, "warm"), args.toolbox, args.data, chosen)
    counter = [0]

    def fresh(params):
        def prepare():
            counter[0] += 1
            return [make_program_folder(os.path.join(work, f"first{counter[0]}"), args.toolbox, args.data, params)]
        return prepare

    programs = [Program("ours", [warm_exe]),
                Program("ours first start", None, fresh(chosen)),
                Program("ours first start to the language chooser", None, fresh(None))]
    for name, exe in (("SpeedCrunch", "speedcrunch"), ("KCalc", "kcalc"), ("GNOME Calculator", "gnome-calculator")):
        path = shutil.which(exe)
        if path:
            programs.append(Program(name, [path]))
        else:
            print(f"{name}: {exe} not installed, skipped")
    if args.only:
        keep = set(args.only.split(","))
        programs = [p for p in programs if p.name in keep]

    watcher = MapWatcher(display)
    try:
        # the warm folder's first start writes its files
        proc, ms, got = run_once(Program("ours", [warm_exe]), watcher, env, args.timeout)
        finish(proc, watcher, got[2] if got else None, args.settle)
        if ms is None:
            sys.exit("ours: no window from the warm folder")
        for rnd in range(args.warmup + args.runs):
            shift = rnd % len(programs)
            for prog in programs[shift:] + programs[:shift]:
                proc, ms, got = run_once(prog, watcher, env, args.timeout)
                # a fresh copy is thrown away: no need to close it
                window = got[2] if got and not prog.prepare else None
                hwm = finish(proc, watcher, window, args.settle)
                if ms is None:
                    print(f"{prog.name}: no window within {args.timeout} s", file=sys.stderr)
                    continue
                if rnd >= args.warmup:
                    prog.times.append(ms)
                    if hwm:
                        prog.hwm.append(hwm / 1024)
                    prog.sizes.add(got[:2])
            # the fresh copies are not needed again
            for entry in os.listdir(work):
                if entry.startswith("first"):
                    shutil.rmtree(os.path.join(work, entry), ignore_errors=True)
    finally:
        if dbus:
            # the services the bus started (the accessibility bus) go with it
            os.killpg(dbus.pid, signal.SIGKILL)
            dbus.wait()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    print(f"\n{'program':<44} {'median ms':>9} {'min':>7} {'q1':>7} {'q3':>7} {'max':>7} {'peak MiB':>9}  first window")
    for p in programs:
        if not p.times:
            print(f"{p.name:<44} no measurement")
            continue
        q = statistics.quantiles(p.times, n=4, method="inclusive") if len(p.times) > 1 else [p.times[0]] * 3
        mem = statistics.median(p.hwm) if p.hwm else float("nan")
        sizes = " ".join(f"{w}x{h}" for w, h in sorted(p.sizes))
        print(f"{p.name:<44} {statistics.median(p.times):9.1f} {min(p.times):7.1f} {q[0]:7.1f} {q[2]:7.1f} "
              f"{max(p.times):7.1f} {mem:9.1f}  {sizes}")

    ours = next((p for p in programs if p.name == "ours" and p.times), None)
    if ours:
        print()
        m = statistics.median(ours.times)
        for p in programs:
            if p is ours or not p.times or p.name.startswith("ours"):
                continue
            other = statistics.median(p.times)
            if m > other:
                print(f"warm start: ours {m / other:.2f} times slower than {p.name}")
            else:
                print(f"warm start: ours {other / m:.2f} times faster than {p.name}")


if __name__ == "__main__":
    main()
