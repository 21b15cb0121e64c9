"""A real SMTP server on a free loopback port, which it prints. Keeps what it is given as <n>.eml and <n>.json.

Usage: mail_sink.py FOLDER [USER PASSWORD]
"""
import asyncio
import itertools
import json
import logging
import pathlib
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

folder = pathlib.Path(sys.argv[1])
login = [word.encode("latin-1") for word in sys.argv[2:]]
numbers = itertools.count(1)


class Keeper:
    async def handle_DATA(self, server, connection, envelope):
        path = folder / str(next(numbers))
        about = {"sender": envelope.mail_from, "recipients": envelope.rcpt_tos, "port": connection.peer[1]}
        path.with_suffix(".json").write_text(json.dumps(about))
        path.with_suffix(".eml").write_bytes(envelope.original_content)
        return "250 Kept"


def authenticate(server, connection, envelope, mechanism, given):
    return AuthResult(success=[given.login, given.password] == login, handled=False)


def new_server():
    return SMTP(Keeper(), hostname="sink.example", data_size_limit=None, authenticator=authenticate,
                auth_required=bool(login), auth_require_tls=False)


async def main():
    server = await asyncio.get_running_loop().create_server(new_server, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


logging.disable(logging.WARNING)
warnings.simplefilter("ignore")  # about logging in without TLS
asyncio.run(main())
