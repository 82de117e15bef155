#pragma once

#include <unistd.h>

namespace Vexo::Engine {

// An open file descriptor, closed on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Hands the descriptor over; this object then closes nothing.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now, so that a failed close (a write the disk refused late) is seen.
    bool Close() { return ::close(Release()) == 0; }

private:
    int fd_;
};

}  // namespace Vexo::Engine
