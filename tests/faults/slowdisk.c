/* Makes the disk under the store slow, as an SD card, a sleeping USB disk or a busy network folder is: loaded with
 * LD_PRELOAD, it delays each sync by SLOWDISK_SYNC_MS and each write by SLOWDISK_WRITE_MS milliseconds, for files
 * whose path contains SLOWDISK_MATCH ("store.db" by default). Only the thread that writes waits. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long Milliseconds(const char* name) {
    const char* value = getenv(name);
    return value ? atol(value) : 0;
}

static int IsStore(int fd) {
    char link[64], path[4096];
    snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof(path) - 1);
    if (length <= 0) return 0;
    path[length] = 0;
    const char* match = getenv("SLOWDISK_MATCH");
    return strstr(path, match ? match : "store.db") != NULL;
}

static void Delay(int fd, const char* name) {
    const long milliseconds = Milliseconds(name);
    if (milliseconds <= 0 || !IsStore(fd)) return;
    struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int fsync(int fd) {
    Delay(fd, "SLOWDISK_SYNC_MS");
    return NEXT(fsync)(fd);
}

int fdatasync(int fd) {
    Delay(fd, "SLOWDISK_SYNC_MS");
    return NEXT(fdatasync)(fd);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    Delay(fd, "SLOWDISK_WRITE_MS");
    return NEXT(pwrite)(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    Delay(fd, "SLOWDISK_WRITE_MS");
    return NEXT(pwrite64)(fd, data, size, offset);
}

ssize_t write(int fd, const void* data, size_t size) {
    Delay(fd, "SLOWDISK_WRITE_MS");
    return NEXT(write)(fd, data, size);
}
