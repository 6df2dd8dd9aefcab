# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""What a Wine prefix holds, for the tests of what an installation leaves:
its drive C: and its registry."""

import os
import subprocess

TIMEOUT = 300


def drive_c_contents(prefix):
    """Every folder and file of drive C:, as paths relative to it."""
    root = prefix.drive_c()
    contents = set()
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            contents.add(os.path.relpath(os.path.join(folder, name), root))
    return contents


def registry_keys(prefix):
    """Every key of the prefix's registry files, which wineserver writes when
    it ends, as the hive's file name followed by the key."""
    keys = set()
    for hive in ("system.reg", "user.reg"):
        with open(os.path.join(prefix.path, hive), encoding="utf-8", errors="replace") as lines:
            keys.update(hive + line.split("]")[0] for line in lines if line.startswith("["))
    return keys


def _reg_query(prefix, key, view, *options):
    """The keys `reg query` lists, each with its values by name, their data as
    it writes them; None when there is no key."""
    result = subprocess.run(["wine", "reg", "query", key, "/reg:%d" % view, *options],
                            env=prefix.env(), capture_output=True, timeout=TIMEOUT)
    if result.returncode != 0:
        return None
    keys = {}
    values = None
    for line in result.stdout.decode("utf-8", "replace").splitlines():
        if line.startswith("HKEY_"):
            values = keys.setdefault(line.strip().split("\\", 1)[1], {})
            continue
        parts = line.strip().split(None, 2)
        if values is not None and len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2] if len(parts) == 3 else ""
    return keys


def registry_values(prefix, key, view=64):
    """The values of a key in the 64-bit or 32-bit view of the registry;
    None when there is no key."""
    keys = _reg_query(prefix, key, view)
    return None if keys is None else next(iter(keys.values()), {})


def registry_tree(prefix, key, view=64):
    """The values of every key below a key, by their paths below it, in one
    query; none when there is no key."""
    head = key.split("\\", 1)[1].lower() + "\\"
    return {path[len(head):]: values
            for path, values in (_reg_query(prefix, key, view, "/s") or {}).items()
            if path.lower().startswith(head)}
