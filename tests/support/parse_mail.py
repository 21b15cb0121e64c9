"""Prints, as JSON, what Python's email package makes of a message file."""
import base64
import email
import email.policy
import json
import pathlib
import sys

message = email.message_from_bytes(pathlib.Path(sys.argv[1]).read_bytes(), policy=email.policy.default)
text, *attachments = message.iter_parts() if message.is_multipart() else [message]

defects = []
for part in message.walk():
    defects += map(repr, part.defects)
    defects += (f"{name}: {defect!r}" for name, value in part.items() for defect in value.defects)

json.dump({
    "headers": {name: str(value) for name, value in message.items()},
    "type": message.get_content_type(),
    "charset": text.get_content_charset(),
    "text": text.get_content(),
    "attachments": [{
        "name": part.get_filename(),
        "type": part.get_content_type(),
        "id": part.get("Content-ID"),
        "bytes": base64.b64encode(part.get_payload(decode=True)).decode(),
    } for part in attachments],
    "defects": defects,
}, sys.stdout)
