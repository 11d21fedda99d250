"""Prints a mail draft as the standard library's parser reads it: its addresses, subject, body and attachments."""

import email
import email.policy
import sys

message = email.message_from_bytes(open(sys.argv[1], "rb").read(), policy=email.policy.default)
for header in ("To", "Bcc"):
    for address in message.get_all(header, []):
        for one in address.addresses:
            print(f"{header}: {one.addr_spec}")
print(f"Subject: {message['Subject']}")
body = message.get_body(preferencelist=("plain",))
for line in body.get_content().splitlines():
    print(f"Body: {line}")
for part in message.iter_attachments():
    print(f"Attachment: {part.get_filename()} {part.get_payload(decode=True).decode()}")
