#!/usr/bin/env python3
"""Start-up of 青简 seen from outside, whole process, side by side with a bare Qt window.

    python3 bench/startup/startup.py [--runs N] [program ...]

For each program (default build/bin/qingjian; build it first with scripts/build.sh) and
a bare Qt window built here from bare-window.cpp with the compiler and flags of the
program's build (RelWithDebInfo, C++20), started alternately under a virtual display
(Xvfb) and a session bus (dbus-daemon) of their own, as on a desktop, where the
toolkit's accessibility bridge finds the bus; without one, every Qt program would
first try to start one. The time from starting the process until its first window is mapped
(the X server's MapNotify), and the resident memory of the process and all its
children (a web engine's helper processes included) two seconds after that. Medians
are printed, with each program's start-up time as a multiple of the bare window's.
The program is stopped, never closed, so it saves nothing among the learner's files.
"""
import argparse
import os
import pathlib
import re
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

from Xlib import X, display as xdisplay

TOP = pathlib.Path(__file__).resolve().parents[2]
SETTLE_SECONDS = 2.0


def build_bare_window(work):
    source = work / "bare"
    source.mkdir()
    shutil.copy(TOP / "bench/startup/bare-window.cpp", source)
    (source / "CMakeLists.txt").write_text(
        "cmake_minimum_required(VERSION 3.20)\nproject(bare CXX)\nset(CMAKE_CXX_STANDARD 20)\n"
        "find_package(Qt6 REQUIRED COMPONENTS Widgets)\nadd_executable(bare-window bare-window.cpp)\n"
        "target_link_libraries(bare-window PRIVATE Qt6::Widgets)\n")
    cache = TOP / "build/CMakeCache.txt"
    compiler = []
    if cache.exists():
        found = re.search(r"^CMAKE_CXX_COMPILER:FILEPATH=(.*)$", cache.read_text(), re.M)
        if found:
            compiler = [f"-DCMAKE_CXX_COMPILER={found.group(1)}"]
    subprocess.run(["cmake", "-S", source, "-B", source / "build", "-DCMAKE_BUILD_TYPE=RelWithDebInfo", *compiler],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", source / "build"], check=True, stdout=subprocess.DEVNULL)
    return source / "build/bare-window"


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise SystemExit("no free display number")


def process_tree(pid):
    pids = [pid]
    for parent in pids:
        for children in pathlib.Path(f"/proc/{parent}/task").glob("*/children"):
            try:
                pids += [int(child) for child in children.read_text().split()]
            except OSError:
                pass
    return pids


def resident_kib(pids):
    total = 0
    for pid in pids:
        try:
            status = pathlib.Path(f"/proc/{pid}/status").read_text()
        except OSError:
            continue
        found = re.search(r"^VmRSS:\s+(\d+)", status, re.M)
        total += int(found.group(1)) if found else 0
    return total


def measure(program, screen, env):
    """Milliseconds from start to the first window mapped, and resident KiB after settling."""
    root = screen.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    while screen.pending_events():
        screen.next_event()
    start = time.perf_counter_ns()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while True:
        event = screen.next_event()
        if event.type == X.MapNotify:
            mapped = time.perf_counter_ns()
            break
    time.sleep(SETTLE_SECONDS)
    pids = process_tree(process.pid)
    kib = resident_kib(pids)
    for pid in reversed(pids):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    process.wait()
    time.sleep(0.3)
    return (mapped - start) / 1e6, kib


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("programs", nargs="*", default=[str(TOP / "build/bin/qingjian")])
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as work_dir:
        work = pathlib.Path(work_dir)
        bare = build_bare_window(work)
        name = free_display()
        xvfb = subprocess.Popen(["Xvfb", name, "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            for _ in range(200):
                try:
                    screen = xdisplay.Display(name)
                    break
                except Exception:
                    time.sleep(0.05)
            env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", HOME=str(work / "home"),
                       XDG_RUNTIME_DIR=str(work / "runtime"), DBUS_SESSION_BUS_ADDRESS=bus.stdout.readline().strip())
            (work / "home").mkdir()
            (work / "runtime").mkdir(mode=0o700)
            if os.geteuid() == 0:
                env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
            programs = [str(bare)] + arguments.programs
            results = {program: [] for program in programs}
            for _ in range(arguments.runs):
                for program in programs:
                    results[program].append(measure(program, screen, env))
        finally:
            for server in (xvfb, bus):
                server.terminate()
                server.wait()
    bare_ms = statistics.median(ms for ms, _ in results[str(bare)])
    print(f"{arguments.runs} runs each, alternating; medians")
    for program in programs:
        ms = statistics.median(ms for ms, _ in results[program])
        mib = statistics.median(kib for _, kib in results[program]) / 1024
        label = "bare Qt window" if program == str(bare) else program
        print(f"{label:40} start -> mapped {ms:6.0f} ms ({ms / bare_ms:.2f}x bare)   "
              f"resident, all processes {mib:6.1f} MiB")


if __name__ == "__main__":
    main()
