"""Prints what a mail draft, an appointment, a word-processor document or a table file holds, read without the
libraries that wrote it."""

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


def document(data):
    """A document in RTF: its control words and its text, indented by group. It must be one group, opened and closed."""
    assert data.isascii() and data.startswith(b"{\\rtf1")
    depth = 0
    for token in re.finditer(rb"\\([a-z]+-?\d*) ?|\\([\\{}*])|([{}])|([^\\{}\r\n]+)|\r?\n|(.)", data):
        word, symbol, brace, text, unknown = token.groups()
        assert unknown is None, f"unknown control {data[token.start() - 1:token.end()]}"
        assert depth > 0 or token.start() == 0 or not token[0].strip(), "something after the document"
        if brace:
            depth += 1 if brace == b"{" else -1
        elif word or symbol or text:
            yield "  " * (depth - 1) + (b"\\" + word if word else symbol or text).decode()
    assert depth == 0, "a group is left open"


def table(data):
    row_count, header_size, row_size = struct.unpack_from("<IHH", data, 4)
    columns = [struct.unpack_from("<11sc4xBB", data, at) for at in range(32, header_size - 1, 32)]
    for name, kind, width, places in columns:
        yield f"{name.rstrip(bytes(1)).decode()} {kind.decode()} {width} {places}"
    layout = "x" + "".join(f"{width}s" for _, _, width, _ in columns)
    for row in range(row_count):
        yield b"|".join(struct.unpack_from(layout, data, header_size + row * row_size)).decode("cp1252")


file = Path(sys.argv[1])
reader = {".eml": mail, ".ics": appointment, ".doc": document, ".rtf": document, ".dbf": table}[file.suffix.lower()]
sys.stdout.buffer.write("\n".join(reader(file.read_bytes())).encode())
