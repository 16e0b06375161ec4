"""A mail server for the tests, on a free port of the loopback interface.

    smtp_server.py FOLDER MODE

MODE is open (no login), login (login without encryption), starttls, smtps (both with login, and with cert.pem and
key.pem from FOLDER) or silent (never says a word). Each user's password is "pw-" and the start of the address.
Mail for refused@... is refused, for stall@... never answered, and after mail for hangup@... QUIT is not answered.

The server writes into FOLDER: "port" once it listens, "connections" with the number of open ones, "logins" with a line
for each attempt, and for each message N.attachment and N.mail, which holds what Python's MIME parser found in it.
"""

import asyncio
import email
import email.policy
import logging
import os
import pathlib
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

folder, mode = pathlib.Path(sys.argv[1]), sys.argv[2]


def publish(name, text):
    (folder / "new").write_text(text, encoding="utf-8")
    (folder / "new").rename(folder / name)


def authenticate(server, session, envelope, mechanism, data):
    user = data.login.decode()
    with open(folder / "logins", "a") as logins:
        print(user, file=logins)
    session.user = user
    return AuthResult(success=data.password.decode() == "pw-" + user.split("@")[0], handled=False)


class Handler:
    count = 0

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("refused@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if envelope.rcpt_tos[0].startswith("stall@"):
            await asyncio.Event().wait()
        session.hang_up = envelope.rcpt_tos[0].startswith("hangup@")
        message = email.message_from_bytes(envelope.content, policy=email.policy.strict)
        (attachment,) = message.iter_attachments()
        found = dict(
            message.items(),
            sender=envelope.mail_from,
            recipients=",".join(envelope.rcpt_tos),
            user=getattr(session, "user", ""),
            encrypted="yes" if server.transport.get_extra_info("ssl_object") else "no",
            text=message.get_body().get_content().replace("\r\n", "|"),
            file=attachment.get_filename(),
        )
        self.count += 1
        (folder / f"{self.count}.attachment").write_bytes(attachment.get_content())
        publish(f"{self.count}.mail", "".join(f"{key}={value}\n" for key, value in found.items()))
        return "250 OK"

    async def handle_QUIT(self, server, session, envelope):
        if getattr(session, "hang_up", False):
            server.transport.abort()
        return "221 Bye"


class Server(SMTP):
    open = set()

    def connection_made(self, transport):
        super().connection_made(transport)
        self.open.add(self)
        publish("connections", str(len(self.open)))

    def connection_lost(self, error):
        super().connection_lost(error)
        self.open.discard(self)
        publish("connections", str(len(self.open)))


async def serve():
    tls = None
    if mode in ("starttls", "smtps"):
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(folder / "cert.pem", folder / "key.pem")
    options = {"hostname": "localhost", "tls_context": tls if mode == "starttls" else None}
    if mode != "open":
        options.update(authenticator=authenticate, auth_required=True, auth_require_tls=mode == "starttls")

    handler = Handler()
    protocol = asyncio.Protocol if mode == "silent" else lambda: Server(handler, **options)
    loop = asyncio.get_running_loop()
    listener = await loop.create_server(protocol, "127.0.0.1", 0, ssl=tls if mode == "smtps" else None)
    publish("port", str(listener.sockets[0].getsockname()[1]))

    # A test that crashes must not leave its server behind.
    test = os.getppid()
    while os.getppid() == test:
        await asyncio.sleep(0.5)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve())
