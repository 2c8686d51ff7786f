#!/usr/bin/env python3
"""Checks what a built gauge module shows its host.

    check_module_file.py MODULE RESOURCE_SCRIPT

A Windows module (.gau) must be a 32-bit PE DLL exporting exactly ImportTable and
Linkage (read with the toolchain's objdump -p), importing system DLLs only, whose
BITMAP resources are exactly the script's, each holding the script's bitmap file less
its 14-byte file header. A Linux module (.so) must define exactly ImportTable, Linkage
and GaugeResources in its dynamic symbol table (read with the toolchain's nm -D).
"""
import os
import re
import struct
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll", "user32.dll", "dsound.dll", "winmm.dll"}
RT_BITMAP = 2


def script_resources(script):
    found = {}
    folder = os.path.dirname(script)
    for line in open(script, encoding="ascii"):
        m = re.match(r'\s*(\d+)\s+(BITMAP|WAVE)\s+"([^"]+)"', line)
        if m:
            found[(m.group(2), int(m.group(1)))] = os.path.join(folder, m.group(3))
    return found


class Pe:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise SystemExit("not a PE file")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise SystemExit("no PE signature")
        machine, sections, _, _, _, optional_size, characteristics = struct.unpack_from("<HHIIIHH", data, pe + 4)
        self.machine, self.is_dll = machine, bool(characteristics & 0x2000)
        optional = pe + 24
        self.pe32 = struct.unpack_from("<H", data, optional)[0] == 0x10B
        self.directories = [struct.unpack_from("<II", data, optional + 96 + 8 * i) for i in range(16)]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            name, vsize, vaddr, rsize, raddr = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((vaddr, max(vsize, rsize), raddr))

    def offset(self, rva):
        for vaddr, size, raddr in self.sections:
            if vaddr <= rva < vaddr + size:
                return rva - vaddr + raddr
        raise SystemExit("address %#x outside every section" % rva)

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imports(self):
        rva, size = self.directories[1]
        dlls, entry = [], self.offset(rva)
        while True:
            name = struct.unpack_from("<5I", self.data, entry)[3]
            if name == 0:
                return dlls
            dlls.append(self.text(name).lower())
            entry += 20

    def resources(self):
        rva, _ = self.directories[2]
        root = self.offset(rva)

        def entries(directory):
            named, numbered = struct.unpack_from("<HH", self.data, directory + 12)
            for i in range(named + numbered):
                ident, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * i)
                yield ident, target

        found = {}
        for type_id, type_target in entries(root):
            for res_id, res_target in entries(root + (type_target & 0x7FFFFFFF)):
                for _, lang_target in entries(root + (res_target & 0x7FFFFFFF)):
                    data_rva, data_size = struct.unpack_from("<II", self.data, root + lang_target)
                    start = self.offset(data_rva)
                    found[(type_id, res_id)] = self.data[start:start + data_size]
        return found


def objdump_exports(path):
    objdump = os.environ.get("OBJDUMP", "objdump")
    out = subprocess.run([objdump, "-p", path], check=True, capture_output=True, text=True).stdout
    names, in_table = [], False
    for line in out.splitlines():
        if line.startswith("[Ordinal/Name Pointer] Table"):
            in_table = True
        elif in_table and line.strip():
            names.append(line.split()[-1])
        elif in_table:
            break
    return sorted(names)


def check_gau(path, script):
    pe = Pe(open(path, "rb").read())
    problems = []
    if pe.machine != 0x14C or not pe.pe32 or not pe.is_dll:
        problems.append("not a 32-bit x86 PE DLL")
    exports = objdump_exports(path)
    if exports != ["ImportTable", "Linkage"]:
        problems.append("exports %s, expected ImportTable and Linkage" % exports)
    foreign = [dll for dll in pe.imports() if dll not in SYSTEM_DLLS]
    if foreign:
        problems.append("depends on non-system DLLs %s" % foreign)
    bitmaps = {ident: data for (kind, ident), data in pe.resources().items() if kind == RT_BITMAP}
    wanted = {ident: file for (kind, ident), file in script_resources(script).items() if kind == "BITMAP"}
    if sorted(bitmaps) != sorted(wanted):
        problems.append("BITMAP resources %s, the script names %s" % (sorted(bitmaps), sorted(wanted)))
    for ident, file in wanted.items():
        if ident in bitmaps and bitmaps[ident] != open(file, "rb").read()[14:]:
            problems.append("BITMAP %d differs from %s" % (ident, file))
        if ident in bitmaps:
            width, height, _, bits = struct.unpack_from("<iiHH", bitmaps[ident], 4)
            print("BITMAP %5d  %d x %d, %d bits" % (ident, width, abs(height), bits))
    return problems


def check_so(path):
    nm = os.environ.get("NM", "nm")
    out = subprocess.run([nm, "-D", "--defined-only", path], check=True, capture_output=True, text=True).stdout
    defined = sorted(line.split()[-1] for line in out.splitlines() if line.strip())
    expected = ["GaugeResources", "ImportTable", "Linkage"]
    return [] if defined == expected else ["defines %s, expected %s" % (defined, expected)]


def main():
    path, script = sys.argv[1], sys.argv[2]
    problems = check_gau(path, script) if path.endswith(".gau") else check_so(path)
    for problem in problems:
        print("%s: %s" % (path, problem))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
