// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only file system for the benchmarks that shows a folder as it is and answers
// every read of a file's bytes after a fixed delay, as a network share does:
//   slowfs SOURCE MOUNTPOINT [DELAY_MS] [FUSE_OPTIONS...]   (default delay 5 ms)
// Up to 64 reads are answered at once, as a share answers many clients. Unmount with `fusermount3
// -u MOUNTPOINT` (or umount as root).
#define FUSE_USE_VERSION 31
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fuse3/fuse.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string g_source;
int g_delayMs = 5;

std::string real(const char* path) {
    return g_source + path;
}

int slowGetattr(const char* path, struct stat* st, fuse_file_info*) {
    return ::lstat(real(path).c_str(), st) == 0 ? 0 : -errno;
}

int slowReadlink(const char* path, char* buffer, size_t size) {
    const ssize_t n = ::readlink(real(path).c_str(), buffer, size - 1);
    if (n < 0)
        return -errno;
    buffer[n] = '\0';
    return 0;
}

int slowReaddir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
                fuse_readdir_flags) {
    DIR* dir = ::opendir(real(path).c_str());
    if (!dir)
        return -errno;
    while (const dirent* d = ::readdir(dir)) {
        struct stat st {};
        st.st_ino = d->d_ino;
        st.st_mode = mode_t(DTTOIF(d->d_type));
        if (fill(buffer, d->d_name, &st, 0, fuse_fill_dir_flags(0)))
            break;
    }
    ::closedir(dir);
    return 0;
}

int slowOpen(const char* path, fuse_file_info* fi) {
    if ((fi->flags & O_ACCMODE) != O_RDONLY)
        return -EROFS;
    const int fd = ::open(real(path).c_str(), fi->flags);
    if (fd < 0)
        return -errno;
    fi->fh = uint64_t(fd);
    return 0;
}

int slowRead(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* fi) {
    std::this_thread::sleep_for(std::chrono::milliseconds(g_delayMs));
    const ssize_t n = ::pread(int(fi->fh), buffer, size, offset);
    return n < 0 ? -errno : int(n);
}

int slowRelease(const char*, fuse_file_info* fi) {
    ::close(int(fi->fh));
    return 0;
}

void* slowInit(fuse_conn_info*, fuse_config* config) {
    // Every read reaches this process, so each one waits its delay.
    config->direct_io = 1;
    config->kernel_cache = 0;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: slowfs SOURCE MOUNTPOINT [DELAY_MS] [FUSE_OPTIONS...]\n");
        return 2;
    }
    char* resolved = ::realpath(argv[1], nullptr);
    if (!resolved) {
        std::perror(argv[1]);
        return 1;
    }
    g_source = resolved;
    std::free(resolved);
    int first = 3;
    if (argc > 3 && argv[3][0] != '-') {
        g_delayMs = std::atoi(argv[3]);
        first = 4;
    }
    std::vector<char*> args{argv[0], argv[2], const_cast<char*>("-o"),
                            const_cast<char*>("ro,default_permissions,max_threads=64")};
    for (int i = first; i < argc; ++i)
        args.push_back(argv[i]);
    fuse_operations ops{};
    ops.getattr = slowGetattr;
    ops.readlink = slowReadlink;
    ops.readdir = slowReaddir;
    ops.open = slowOpen;
    ops.read = slowRead;
    ops.release = slowRelease;
    ops.init = slowInit;
    return fuse_main(int(args.size()), args.data(), &ops, nullptr);
}
