"""An SMTP and POP3 server that misbehaves at one step. Prints its port, then every command that it gets.

Usage: scripted_server.py STEP CONDUCT [PORT]
A conduct that has no name below is the text to reply with.
"""
import contextlib
import socket
import sys
import time

bad_step, conduct = sys.argv[1:3]
port = int(sys.argv[3]) if len(sys.argv) > 3 else 0
pop3 = port == 110
REPLIES = {
    "greeting": "220-Welcome\r\n220 Ready",
    "HELO": "250 Hello",
    "EHLO": "250-Hello\r\n250-AUTH PLAIN LOGIN\r\n250 SIZE",
    "AUTH": "334 VXNlcm5hbWU6",
    "user": "334 UGFzc3dvcmQ6",
    "password": "235 Welcome",
    "MAIL": "214 By the way\r\n250 OK",
    "RCPT": "251 Will forward",
    "DATA": "354 Go on",
    "end": "250 Taken",
    "QUIT": "221 Bye",
}


def trickle(client, data):
    for byte in data:
        client.sendall(bytes([byte]))
        time.sleep(0.002)


def answer(client, step):
    reply = (("+OK" if pop3 else REPLIES.get(step, "500 What?")) + "\r\n").encode()
    if bad_step not in (step, "every"):
        if step != "body":
            client.sendall(reply)
    elif conduct == "slow":
        trickle(client, b"" if step == "body" else reply)
    elif conduct == "trickle":
        while True:
            trickle(client, b"250-never done\r\n")
    elif conduct == "flood":
        while True:
            client.sendall(b"2" * 4096)
    elif conduct == "stall":
        time.sleep(600)
    elif conduct == "hang up":
        raise ConnectionError
    else:
        client.sendall(conduct.encode() + b"\r\n")


def serve(client, lines):
    answer(client, "greeting")
    step = None
    for line in lines:
        print(line.decode("latin-1").strip(), flush=True)
        after_challenge = {"AUTH": "user", "user": "password"}.get(step) if step != bad_step else None
        step = after_challenge or line[:4].decode("latin-1").strip()
        answer(client, step)
        if step == "DATA" and bad_step != "DATA":
            answer(client, "body")
            if b".\r\n" in lines:
                answer(client, "end")
        if step == "QUIT":
            return


listener = socket.create_server(("127.0.0.1", port))
print(listener.getsockname()[1], flush=True)
while True:
    with listener.accept()[0] as connection, contextlib.suppress(ConnectionError):
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        with connection.makefile("rb") as incoming:
            serve(connection, incoming)
