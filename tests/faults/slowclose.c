/* Makes the sound device slow to close, as a driver that waits for hardware that has gone: loaded with LD_PRELOAD,
 * alcCloseDevice waits SLOWCLOSE_MS milliseconds (30000 by default) before it closes the device. Should the process
 * end meanwhile, the wait ends as the sound library's own teardown lets go of its thread keys, after its locks, so that
 * the close runs into what that teardown left: the worst moment for it. The teardown then gives it a second. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static pthread_mutex_t Lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t Changed = PTHREAD_COND_INITIALIZER;
static int IsEnding, IsLetGo, Closing;

static struct timespec After(long milliseconds) {
    struct timespec when;
    clock_gettime(CLOCK_REALTIME, &when);
    when.tv_sec += milliseconds / 1000;
    when.tv_nsec += (milliseconds % 1000) * 1000000L;
    if (when.tv_nsec >= 1000000000L) {
        when.tv_sec += 1;
        when.tv_nsec -= 1000000000L;
    }
    return when;
}

char alcCloseDevice(void* device) {
    const char* value = getenv("SLOWCLOSE_MS");
    const struct timespec deadline = After(value ? atol(value) : 30000);
    pthread_mutex_lock(&Lock);
    ++Closing;
    while (!IsLetGo && pthread_cond_timedwait(&Changed, &Lock, &deadline) != ETIMEDOUT) {
    }
    pthread_mutex_unlock(&Lock);
    const char closed = ((char (*)(void*))dlsym(RTLD_NEXT, "alcCloseDevice"))(device);
    pthread_mutex_lock(&Lock);
    --Closing;
    pthread_cond_broadcast(&Changed);
    pthread_mutex_unlock(&Lock);
    return closed;
}

__attribute__((destructor)) static void Ending(void) {
    pthread_mutex_lock(&Lock);
    IsEnding = 1;
    pthread_mutex_unlock(&Lock);
}

int pthread_key_delete(pthread_key_t key) {
    Dl_info caller;
    const int isSoundLibrary = dladdr(__builtin_return_address(0), &caller) && caller.dli_fname &&
                               strstr(caller.dli_fname, "libopenal");
    pthread_mutex_lock(&Lock);
    if (IsEnding && isSoundLibrary && Closing > 0) {
        const struct timespec deadline = After(1000);
        IsLetGo = 1;
        pthread_cond_broadcast(&Changed);
        while (Closing > 0 && pthread_cond_timedwait(&Changed, &Lock, &deadline) != ETIMEDOUT) {
        }
    }
    pthread_mutex_unlock(&Lock);
    return ((int (*)(pthread_key_t))dlsym(RTLD_NEXT, "pthread_key_delete"))(key);
}
