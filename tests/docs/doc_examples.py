#!/usr/bin/env python3
"""Runs the command examples of the documents and of the verbs' --help, as written.

    doc_examples.py BUILD_DIR REPO DOCUMENT...

Installs BUILD_DIR into a scratch prefix, then runs in a scratch folder laid out like
the repository after the main job: examples/ (the repository's), build/native (BUILD_DIR)
and build/install (the scratch prefix). A document's examples are its indented lines
that begin with "$ " (a line ending in a backslash goes on); they run in order in one
shell, so that a file one writes is there for the next, with panelhost on the PATH
(README.md's own line puts it there). The lines after a command, up to the next one or
the end of the block, are what it prints: "..." stands for lines left out. Each verb's
"Example:" line of --help runs too, and must succeed. serve is started on a free port and
stopped once it has printed its address.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

SERVE = re.compile(r"^(\S*panelhost) serve\b")


def examples(document):
    """(line number, command, expected output lines) of each "$ " line in indented blocks."""
    found = []
    lines = open(document, encoding="utf-8").read().splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.startswith("    $ "):
            i += 1
            continue
        number = i + 1
        command = line[len("    $ "):]
        while command.endswith("\\") and i + 1 < len(lines):
            i += 1
            command = command + "\n" + lines[i].strip()
        i += 1
        output = []
        while i < len(lines) and lines[i].startswith("    ") and not lines[i].startswith("    $ "):
            output.append(lines[i][4:].rstrip())
            i += 1
        found.append((number, command, output))
    return found


def matches(expected, actual):
    """Whether `actual` lines hold `expected` ones, "..." standing for any lines."""
    if not expected:
        return True
    chunks, chunk = [], []
    for line in expected:
        if line == "...":
            chunks.append(chunk)
            chunk = []
        else:
            chunk.append(line)
    chunks.append(chunk)
    at = 0
    for k, chunk in enumerate(chunks):
        if not chunk:
            continue
        first, last = k == 0, k == len(chunks) - 1
        starts = [at] if first else range(at, len(actual) - len(chunk) + 1)
        for start in starts:
            if actual[start:start + len(chunk)] == chunk and (not last or start + len(chunk) == len(actual)):
                at = start + len(chunk)
                break
        else:
            return False
    return True


def run_serve(command, state, shell_env, cwd):
    """serve on a free port: its first line, then its exit status on SIGTERM."""
    command = re.sub(r"\s--port[ =]\d+", "", command) + " --port 0"
    process = subprocess.Popen(["bash", "-c", f"[ -f {state} ] && . {state}\nexec {command}"], cwd=cwd, env=shell_env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    first = process.stdout.readline().rstrip()
    process.send_signal(signal.SIGTERM)
    try:
        _, err = process.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        return 1, [first], "did not stop on SIGTERM"
    # The port is whichever was free; the document names the default one.
    return process.returncode, [re.sub(r":\d+/", ":8018/", first)], err


def run_document(document, commands, env, cwd):
    """Runs the commands in one shell; returns the failures."""
    failures = []
    state = os.path.join(cwd, ".shell_state")
    for number, command, expected in commands:
        serve = SERVE.match(command)
        if serve:
            code, actual, err = run_serve(command, state, env, cwd)
        else:
            # One shell per command, carrying the variables the ones before exported.
            script = (f"[ -f {state} ] && . {state}\n{command}\nstatus=$?\n"
                      f"export -p > {state}\nexit $status\n")
            result = subprocess.run(["bash", "-c", script], cwd=cwd, env=env, capture_output=True, text=True,
                                    timeout=600)
            code, actual, err = result.returncode, [l.rstrip() for l in result.stdout.splitlines()], result.stderr
        where = f"{document}:{number}: {command}"
        if code != 0:
            failures.append(f"{where}\n  exit status {code}: {err.strip()}")
        elif not matches(expected, actual):
            failures.append(f"{where}\n  printed:\n    " + "\n    ".join(actual[:40]) +
                            "\n  the document shows:\n    " + "\n    ".join(expected))
    if os.path.exists(state):
        os.remove(state)
    return failures


def help_examples(env, cwd):
    """(verb, [examples]) of each verb's --help: the indented lines under "Example:"."""
    usage = subprocess.run(["panelhost", "--help"], env=env, cwd=cwd, capture_output=True, text=True).stdout
    listed = usage.split("Verbs:\n", 1)[-1].split("\n\n", 1)[0]
    verbs = re.findall(r"^  (\w+)\s", listed, re.M)
    found = []
    for verb in verbs:
        text = subprocess.run(["panelhost", verb, "--help"], env=env, cwd=cwd, capture_output=True, text=True).stdout
        block = re.search(r"^Example:\n((?:  .+\n?)+)", text, re.M)
        found.append((verb, [line.strip() for line in block.group(1).splitlines()] if block else []))
    return found


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    build, repo, documents = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
    scratch = tempfile.mkdtemp(prefix="doc_examples_")
    try:
        prefix = os.path.join(scratch, "build", "install")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        os.symlink(build, os.path.join(scratch, "build", "native"))
        os.symlink(os.path.join(repo, "examples"), os.path.join(scratch, "examples"))
        plain = dict(os.environ, PATH=os.environ["PATH"], HOME=scratch)
        installed = dict(plain, PATH=os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"])
        failures = []
        count = 0
        for document in documents:
            commands = examples(os.path.join(repo, document))
            count += len(commands)
            # The README says how panelhost comes onto the PATH; the other documents take it so.
            env = plain if os.path.basename(document) == "README.md" else installed
            failures += run_document(document, commands, env, scratch)
        for verb, lines in help_examples(installed, scratch):
            count += max(len(lines), 1)
            if not lines:
                failures.append(f"panelhost {verb} --help: no Example: line")
                continue
            failures += run_document(f"panelhost {verb} --help", [(0, line, []) for line in lines], installed, scratch)
        if failures:
            sys.exit(f"{len(failures)} of {count} examples fail:\n" + "\n".join(failures))
        print(f"{count} examples work as written")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
