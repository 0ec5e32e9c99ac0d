/*
 * Redirects SDL's log output, and ALSA's error output when SDL uses ALSA, into the engine's Log
 * for as long as the bridge exists. The constructor installs the SDL side at once; catchAlsa()
 * adds the ALSA side later, as it needs SDL's audio driver to be chosen; the destructor undoes
 * both. The Log is reached through SDL's user data and the file-wide alsaLog, so it must outlive
 * the bridge, and two bridges at once would overwrite each other's hooks.
 */
#include "engine/sdl/SdlLogBridge.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace nw {
namespace {

Log* alsaLog = nullptr;  // ALSA's handler takes no user data

LogLevel levelOf(SDL_LogPriority priority) {
    switch (priority) {
        case SDL_LOG_PRIORITY_VERBOSE:
        case SDL_LOG_PRIORITY_DEBUG:
            return LogLevel::Debug;
        case SDL_LOG_PRIORITY_INFO:
            return LogLevel::Info;
        case SDL_LOG_PRIORITY_WARN:
            return LogLevel::Warning;
        // Takes ERROR and CRITICAL, and whatever else is not named above.
        default:
            return LogLevel::Error;
    }
}

SDL_LogPriority priorityOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return SDL_LOG_PRIORITY_ERROR;
        case LogLevel::Warning:
            return SDL_LOG_PRIORITY_WARN;
        case LogLevel::Info:
            return SDL_LOG_PRIORITY_INFO;
        case LogLevel::Debug:
            return SDL_LOG_PRIORITY_DEBUG;
    }
    return SDL_LOG_PRIORITY_INFO;
}

void fromSdl(void* data, int, SDL_LogPriority priority, const char* message) {
    static_cast<Log*>(data)->write(levelOf(priority), std::string("SDL: ") + message);
}

// ALSA's snd_lib_error_handler_t.
void fromAlsa(const char* file, int line, const char* function, int, const char* format, ...) {
    if (!alsaLog) return;
    char text[512];
    va_list args;
    va_start(args, format);
    // Cuts a long message at 511 characters plus the terminator instead of overrunning the buffer.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    alsaLog->debug(std::string("ALSA: ") + text + " (" + file + ":" + std::to_string(line) + " " + function +
                   ")");
}

using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaHandler = int (*)(AlsaHandler);

}  // namespace

SdlLogBridge::SdlLogBridge(Log& log) {
    SDL_LogOutputFunction previous = nullptr;
    SDL_LogGetOutputFunction(&previous, &previousData_);
    previousOutput_ = reinterpret_cast<void*>(previous);
    SDL_LogSetOutputFunction(fromSdl, &log);
    // The log's level is read once, here: SDL filters by it before calling fromSdl.
    SDL_LogSetAllPriority(priorityOf(log.level()));
    alsaLog = &log;
}

SdlLogBridge::~SdlLogBridge() {
    if (alsa_) {
        // Passing nullptr brings back ALSA's own handler, and must happen while the library is
        // still held.
        if (auto set = reinterpret_cast<SetAlsaHandler>(dlsym(alsa_, "snd_lib_error_set_handler")))
            set(nullptr);
        dlclose(alsa_);
    }
    alsaLog = nullptr;
    SDL_LogSetOutputFunction(reinterpret_cast<SDL_LogOutputFunction>(previousOutput_), previousData_);
}

void SdlLogBridge::catchAlsa() {
    if (alsa_) return;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string(driver) != "alsa") return;
    // Only if SDL already loaded it: this never brings ALSA in by itself.
    alsa_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD yields a handle only for a library already in the process; that handle counts as
    // a reference, which the destructor's dlclose gives back.
    if (!alsa_) return;
    auto set = reinterpret_cast<SetAlsaHandler>(dlsym(alsa_, "snd_lib_error_set_handler"));
    if (set) set(fromAlsa);
}

}  // namespace nw
