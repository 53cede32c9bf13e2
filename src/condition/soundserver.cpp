/*
 * Asks the sound server, through a libpulse loaded at run time, whether a program is recording
 * from a source that is not an output's monitor. Library holds the functions looked up, Session
 * owns the loop and the context and turns callbacks into blocking waits, and the two callbacks
 * fill one Listing. The sources are listed before the recording streams, because a stream gives
 * only the index of its source. A step that fails ends in no objection.
 */
#include "soundserver.h"

#include <QCoreApplication>
#include <QSet>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>

#include <dlfcn.h>

namespace SoundServer {

namespace {

// The part of libpulse asked here, looked up in the library once loaded.
struct Library
{
    // decltype takes only the types from the headers: each pointer matches the library's
    // signature, and the program need not be linked to libpulse.
    decltype(&pa_mainloop_new) mainloopNew = nullptr;
    decltype(&pa_mainloop_get_api) mainloopApi = nullptr;
    decltype(&pa_mainloop_iterate) mainloopIterate = nullptr;
    decltype(&pa_mainloop_free) mainloopFree = nullptr;
    decltype(&pa_context_new) contextNew = nullptr;
    decltype(&pa_context_connect) contextConnect = nullptr;
    decltype(&pa_context_get_state) contextState = nullptr;
    decltype(&pa_context_disconnect) contextDisconnect = nullptr;
    decltype(&pa_context_unref) contextUnref = nullptr;
    decltype(&pa_context_get_source_info_list) sourceList = nullptr;
    decltype(&pa_context_get_source_output_info_list) sourceOutputList = nullptr;
    decltype(&pa_operation_get_state) operationState = nullptr;
    decltype(&pa_operation_unref) operationUnref = nullptr;
    decltype(&pa_proplist_gets) proplistGets = nullptr;

    bool load()
    {
        // Never closed: the process ends soon after, and a thread may still
        // be inside it.
        void *library = ::dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        // The pointer comes in by reference, so its own type decides the cast, and the result says
        // whether the symbol was found.
        const auto find = [library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                ::dlsym(library, name));
            return function != nullptr;
        };
        // The chain stops at the first symbol missing, so true means that every pointer above can
        // be called.
        return find(mainloopNew, "pa_mainloop_new") && find(mainloopApi, "pa_mainloop_get_api")
            && find(mainloopIterate, "pa_mainloop_iterate")
            && find(mainloopFree, "pa_mainloop_free") && find(contextNew, "pa_context_new")
            && find(contextConnect, "pa_context_connect")
            && find(contextState, "pa_context_get_state")
            && find(contextDisconnect, "pa_context_disconnect")
            && find(contextUnref, "pa_context_unref")
            && find(sourceList, "pa_context_get_source_info_list")
            && find(sourceOutputList, "pa_context_get_source_output_info_list")
            && find(operationState, "pa_operation_get_state")
            && find(operationUnref, "pa_operation_unref") && find(proplistGets, "pa_proplist_gets");
    }
};

// Handed to both callbacks as their data pointer, so it must outlive the two waits.
struct Listing
{
    // The callbacks are plain functions; this is how they reach the looked-up pa_proplist_gets.
    const Library *pulse = nullptr;
    QSet<uint32_t> monitors; // the sources that are an output's monitor
    bool recording = false;
    QString application;
};

void sourceListed(pa_context *, const pa_source_info *source, int end, void *data)
{
    // The library calls once per source with end at 0, then a last time with end set and no
    // source. A source that monitors no output carries PA_INVALID_INDEX and stays out of the set.
    if (end == 0 && source && source->monitor_of_sink != PA_INVALID_INDEX)
        static_cast<Listing *>(data)->monitors.insert(source->index);
}

void sourceOutputListed(pa_context *, const pa_source_output_info *output, int end, void *data)
{
    auto *listing = static_cast<Listing *>(data);
    // The first recorder that counts is kept, and later ones return here. With monitors holding 1,
    // a stream on source 1 is passed over and one on source 2 goes on.
    if (end != 0 || !output || listing->recording || output->corked
        || listing->monitors.contains(output->source))
        return;
    QString application;
    // The binary's name is asked for only when the application name is missing or empty. With
    // neither, the name stays empty, which isIgnored() never matches, so the stream still counts.
    for (const char *key : { PA_PROP_APPLICATION_NAME, PA_PROP_APPLICATION_PROCESS_BINARY }) {
        if (const char *name = listing->pulse->proplistGets(output->proplist, key)) {
            application = QString::fromUtf8(name);
            if (!application.isEmpty())
                break;
        }
    }
    // A program the user named as no reason (an audio chain that always
    // records) is passed over; another may still be recording.
    if (isIgnored(shownName(application)))
        return;
    listing->recording = true;
    listing->application = application;
}

// Callbacks run only inside mainloopIterate, on the thread that waits, so Listing needs no lock.
class Session
{
public:
    explicit Session(const Library &pulse)
        : pulse_(pulse)
        , loop_(pulse.mainloopNew())
    {
        // Without a loop the context stays null, which connect() reports as a failure.
        if (loop_)
            context_ = pulse.contextNew(pulse.mainloopApi(loop_), "pausa-condition");
    }
    ~Session()
    {
        // The context goes first, since it uses the loop's API.
        if (context_) {
            pulse_.contextDisconnect(context_);
            pulse_.contextUnref(context_);
        }
        if (loop_)
            pulse_.mainloopFree(loop_);
    }

    // Connected to the session's server; a server that is not running is
    // not started for the question.
    bool connect()
    {
        if (!context_
            || pulse_.contextConnect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        for (;;) {
            const pa_context_state_t state = pulse_.contextState(context_);
            if (state == PA_CONTEXT_READY)
                return true;
            // Blocks until something happens, then reads the state again. A failed or terminated
            // context is not a good state, which ends the loop.
            if (!PA_CONTEXT_IS_GOOD(state) || pulse_.mainloopIterate(loop_, 1, nullptr) < 0)
                return false;
        }
    }

    // Until the operation has called back for its last item.
    bool wait(pa_operation *operation)
    {
        if (!operation)
            return false;
        bool done = true;
        while (pulse_.operationState(operation) == PA_OPERATION_RUNNING) {
            if (pulse_.mainloopIterate(loop_, 1, nullptr) < 0) {
                done = false;
                break;
            }
        }
        // An operation cancelled, as when the connection is lost, is no longer running but not
        // done either: its list may be incomplete.
        done = done && pulse_.operationState(operation) == PA_OPERATION_DONE;
        pulse_.operationUnref(operation);
        return done;
    }

    pa_context *context() const { return context_; }

private:
    const Library &pulse_;
    pa_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
};

} // namespace

Objection microphoneInUse()
{
    // Static, so the library is looked up once a run and a failed load is not tried again.
    static Library pulse;
    static const bool loaded = pulse.load();
    if (!loaded)
        return {};
    Session session(pulse);
    Listing listing;
    listing.pulse = &pulse;
    // The order matters: || goes from left to right, so the monitors are complete before any
    // stream is compared with them.
    if (!session.connect()
        || !session.wait(pulse.sourceList(session.context(), sourceListed, &listing))
        || !session.wait(pulse.sourceOutputList(session.context(), sourceOutputListed, &listing))
        || !listing.recording)
        return {};
    const QString application = shownName(listing.application);
    if (application.isEmpty())
        return busy(QCoreApplication::translate("Condition", "Not now: a microphone is in use."));
    return busy(QCoreApplication::translate("Condition", "Not now: a microphone is in use (%1).")
                    .arg(application),
                application);
}

} // namespace SoundServer
