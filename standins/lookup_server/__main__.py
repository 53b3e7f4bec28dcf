"""A stand-in for the lookup server, listening on loopback.

Prints "DIRECT_PORT HTTP_PORT" once it listens. The HTTP port serves:

  /proxy/index.jsp?REQUEST=...   the tunnel, also in the absolute form that a proxy is sent
  /control/fault/NAME            misbehave from now on (see faults.py); "none" ends it
  /control/counts                "CONNECTIONS DIRECT_REQUESTS TUNNEL_REQUESTS" so far
"""

import argparse
import base64
import collections
import http.server
import io
import socket
import socketserver
import threading
import urllib.parse

import faults
import wire
from service import Service, error_response


class State:
    service = Service()
    fault = "none"
    counts = collections.Counter()


def reply_to(stream, route):
    try:
        payload = State.service.answer(wire.Reader(stream))
    except wire.ProtocolError as error:
        payload = error_response(str(error))
    State.counts[route] += 1
    return faults.FRAMES[State.fault](payload)


class DirectHandler(socketserver.StreamRequestHandler):
    def handle(self):
        State.counts["connections"] += 1
        try:
            while True:
                self.wfile.write(reply_to(self.rfile, "direct"))
                if State.fault in faults.CLOSING:
                    return
        except (EOFError, ConnectionError):
            pass


class WebHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/proxy/index.jsp":
            self.tunnel(url.query)
        elif url.path.startswith("/control/"):
            self.control(*url.path.split("/")[2:])
        else:
            self.respond(404, b"No such page")

    def tunnel(self, query):
        # The base64 text stands in the query unescaped: a "+" is no blank.
        request = base64.b64decode(query.partition("REQUEST=")[2], validate=True)
        reply = reply_to(io.BytesIO(request), "tunnel")
        if State.fault == "stall":
            self.rfile.read()
        else:
            status = 503 if State.fault == "http-error" else 200
            self.respond(status, b"\r\n" + base64.b64encode(reply) + b"\r\n")

    def control(self, command, *arguments):
        answer = "ok"
        if command == "fault":
            State.fault = arguments[0]
        elif command == "counts":
            answer = " ".join(str(State.counts[k]) for k in ("connections", "direct", "tunnel"))
        self.respond(200, answer.encode("latin-1"))

    def respond(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


def serve(port, handler):
    server = Server(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("--port", type=int, default=0, help="direct port (default: any)")
    parser.add_argument("--http-port", type=int, default=0, help="HTTP port (default: any)")
    parser.add_argument("--fault", choices=faults.FRAMES, default="none")
    parser.add_argument(
        "--report-to",
        type=int,
        metavar="PORT",
        help="send the two ports to this loopback port instead, and exit when it hangs up",
    )
    options = parser.parse_args()

    State.fault = options.fault
    ports = f"{serve(options.port, DirectHandler)} {serve(options.http_port, WebHandler)}\n"
    if options.report_to:
        with socket.create_connection(("127.0.0.1", options.report_to)) as owner:
            owner.sendall(ports.encode())
            owner.recv(1)
    else:
        print(ports, end="", flush=True)
        threading.Event().wait()


main()
