#!/usr/bin/env python3
"""An ad server for the desktop tests, reached as the HTTP proxy of every request: the ad list names
200 games, and every picture is a PNG of 2048 x 2048 pixels (a few kilobytes that decode to 16 MiB).
Usage: heavy-ad-server.py PORT LOG; each request's path is appended to LOG."""
import http.server
import struct
import sys
import urllib.parse
import zlib


def png(side):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = (b"\0" + b"\x30\x90\xe0" * side) * side
    header = struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def ad_list(count):
    games = "".join(
        f"<game><id>{i}</id><game-id>{900 + i}</game-id><weight>10</weight><url>https://games.example.com/{i}</url>"
        f'<images><image update="1" type="icon">{i}1</image><image update="1" type="screen">{i}2</image></images>'
        f'<texts><text type="small_caption">Game {i}</text></texts></game>'
        for i in range(1, count + 1))
    return (f'<?xml version="1.0" encoding="UTF-8"?><ns:get-ads-response xmlns:ns="urn:test:ads"><games>{games}'
            f"</games><last-updated>1700000000000</last-updated></ns:get-ads-response>").encode()


PICTURE = png(2048)
LIST = ad_list(200)


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        with open(sys.argv[2], "a") as log:
            log.write(path + "\n")
        if path.startswith("/game-server/ad-system/get-ads/"):
            body, kind = LIST, "application/xml"
        elif path == "/game-server/ad-system/get-image":
            body, kind = PICTURE, "image/png"
        else:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler).serve_forever()
