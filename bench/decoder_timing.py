#!/usr/bin/env python3
"""Times pausa-decoder builds side by side: each picture decoded by each
build in turn, the whole process from start to answer, as the program runs
it (the picture open on descriptor 3, the answer's socket on 4).

    python3 bench/decoder_timing.py RUNS NAME=DECODER... -- PICTURE...

Prints one Markdown row a picture: the median and the fastest run of each
build, in milliseconds. Used to check that the decoder's walls cost no
measurable time: a build before a change of the walls beside one after.
"""
import os
import socket
import statistics
import subprocess
import sys
import time


def decode_once(decoder, picture):
    ours, theirs = socket.socketpair()
    fd = os.open(picture, os.O_RDONLY)
    started = time.perf_counter()
    subprocess.run([decoder, os.path.basename(picture), "96", "96"], stderr=subprocess.DEVNULL,
                   pass_fds=(3, 4), preexec_fn=lambda: (os.dup2(fd, 3), os.dup2(theirs.fileno(), 4)))
    answer = ours.recv(16)
    elapsed = (time.perf_counter() - started) * 1000
    os.close(fd)
    ours.close()
    theirs.close()
    if answer[4:5] != b"\x01":
        sys.exit(f"{decoder} did not decode {picture}: {answer!r}")
    return elapsed


def main():
    runs = int(sys.argv[1])
    split = sys.argv.index("--")
    decoders = dict(each.split("=", 1) for each in sys.argv[2:split])
    pictures = sys.argv[split + 1:]
    print("| picture | " + " | ".join(f"{name} (median, fastest)" for name in decoders) + " |")
    print("|---" * (len(decoders) + 1) + "|")
    for picture in pictures:
        times = {name: [] for name in decoders}
        for _ in range(runs):
            for name, decoder in decoders.items():
                times[name].append(decode_once(decoder, picture))
        cells = (f"{statistics.median(t):.1f} ms, {min(t):.1f} ms" for t in times.values())
        print(f"| {os.path.basename(picture)} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
