"""Prints what a mail draft, an appointment or a table file holds, read without the libraries that wrote it."""

import email
import email.policy
import re
import struct
import sys
from pathlib import Path


def mail(data):
    message = email.message_from_bytes(data, policy=email.policy.default)
    assert not any(part.defects for part in message.walk())
    assert data.isascii() and not re.search(rb"(?<!\r)\n", data)
    for name, value in sorted(message.items()):
        if not name.lower().startswith(("content-", "mime-")):
            yield f"{name}: {value}"
    body = message.get_body()
    yield f"{body.get_content_type()}: {body.get_content().splitlines()}"
    for part in message.iter_attachments():
        yield f"{part.get_filename()} {part.get_content_type()} {part.get_payload(decode=True).hex()}"


def appointment(data):
    assert all(len(line) <= 75 and b"\n" not in line for line in data.split(b"\r\n"))
    for line in data.replace(b"\r\n ", b"").decode().splitlines():
        yield re.sub(r"\\(.)", lambda escape: "<LF>" if escape[1] == "n" else escape[1], line)


def table(data):
    row_count, header_size, row_size = struct.unpack_from("<IHH", data, 4)
    columns = [struct.unpack_from("<11sc4xBB", data, at) for at in range(32, header_size - 1, 32)]
    for name, kind, width, places in columns:
        yield f"{name.rstrip(bytes(1)).decode()} {kind.decode()} {width} {places}"
    layout = "x" + "".join(f"{width}s" for _, _, width, _ in columns)
    for row in range(row_count):
        yield b"|".join(struct.unpack_from(layout, data, header_size + row * row_size)).decode("cp1252")


file = Path(sys.argv[1])
reader = {".eml": mail, ".ics": appointment, ".dbf": table}[file.suffix]
sys.stdout.buffer.write("\n".join(reader(file.read_bytes())).encode())
