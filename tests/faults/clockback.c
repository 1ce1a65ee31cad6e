/* Sets the clock back, as a user or a time server does while the game runs: loaded with LD_PRELOAD, the clocks read
 * CLOCKBACK_SECONDS (3600 by default) less from CLOCKBACK_AFTER seconds after the start on. With CLOCKBACK_ALL set,
 * the steady clock goes back too, as a time shim makes it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

static int (*RealClock)(clockid_t, struct timespec*);
static struct timespec Start;

static double Seconds(const char* name, double otherwise) {
    const char* value = getenv(name);
    return value ? atof(value) : otherwise;
}

static int IsShifted(clockid_t clock) {
    if (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE) return 1;
    return getenv("CLOCKBACK_ALL") != NULL;
}

int clock_gettime(clockid_t clock, struct timespec* time) {
    if (!RealClock) {
        RealClock = (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
        RealClock(CLOCK_MONOTONIC, &Start);
    }
    const int result = RealClock(clock, time);
    if (result != 0 || !IsShifted(clock)) return result;
    struct timespec now;
    RealClock(CLOCK_MONOTONIC, &now);
    if (now.tv_sec - Start.tv_sec >= Seconds("CLOCKBACK_AFTER", 5)) time->tv_sec -= (time_t)Seconds("CLOCKBACK_SECONDS", 3600);
    return result;
}

int gettimeofday(struct timeval* time, void* zone) {
    struct timespec now;
    const int result = clock_gettime(CLOCK_REALTIME, &now);
    time->tv_sec = now.tv_sec;
    time->tv_usec = now.tv_nsec / 1000;
    (void)zone;
    return result;
}

time_t time(time_t* place) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (place) *place = now.tv_sec;
    return now.tv_sec;
}
