// A program that holds a recording stream on a source and keeps it corked
// (held, recording nothing), as a call application does while muted or on
// hold. "ready" on stdout once the server lists the stream.
//
//   corkedrecorder SOURCE

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: corkedrecorder SOURCE\n");
        return 2;
    }
    pa_mainloop *loop = pa_mainloop_new();
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "corkedrecorder");
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return 1;
    while (pa_context_get_state(context) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))
            || pa_mainloop_iterate(loop, 1, nullptr) < 0)
            return 1;
    }
    const pa_sample_spec spec = { PA_SAMPLE_S16LE, 44100, 2 };
    pa_stream *stream = pa_stream_new(context, "held", &spec, nullptr);
    if (!stream || pa_stream_connect_record(stream, argv[1], nullptr, PA_STREAM_START_CORKED) < 0)
        return 1;
    while (pa_stream_get_state(stream) != PA_STREAM_READY) {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))
            || pa_mainloop_iterate(loop, 1, nullptr) < 0)
            return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    int result = 0;
    pa_mainloop_run(loop, &result);
    return result;
}
