/* Preloaded into Wine when it runs under qemu-i386; see run-windows. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

/* QEMU 7.2 mishandles MAP_FIXED_NOREPLACE, and Wine then probes the address space for 40 s. */
void* mmap64(void* address, size_t length, int protection, int flags, int file, off64_t offset)
{
    __typeof__(mmap64)* next = dlsym(RTLD_NEXT, "mmap64");
    void* block = next(address, length, protection, flags & ~MAP_FIXED_NOREPLACE, file, offset);
    if ((flags & MAP_FIXED_NOREPLACE) && block != MAP_FAILED && block != address) {
        munmap(block, length);
        errno = EEXIST;
        return MAP_FAILED;
    }
    return block;
}

/* Wine starts its own loader for each child process, and that needs the emulator too. */
int execv(const char* path, char* const arguments[])
{
    __typeof__(execv)* next = dlsym(RTLD_NEXT, "execv");
    if (strcmp(basename(path), "wine") != 0) {
        return next(path, arguments);
    }

    size_t count = 0;
    while (arguments[count]) {
        ++count;
    }
    char* emulated[count + 2];
    emulated[0] = "qemu-i386";
    memcpy(emulated + 1, arguments, (count + 1) * sizeof *arguments);
    unsetenv("LD_PRELOAD");
    return execvp(emulated[0], emulated);
}
