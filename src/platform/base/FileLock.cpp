/*
 * Takes an exclusive advisory lock with `flock` on a descriptor that stays open until the
 * destructor closes it, which releases the lock.
 */
#include "platform/base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/base/Format.h"

namespace narvelle {

FileLock::FileLock(const Path& path) : _descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) {
        // Read at once, since formatting may change `errno`.
        const char* reason = std::strerror(errno);
        throw FileError(Format("Can't open {}: {}", path, reason));
    }
    _refused = flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FileLock::~FileLock() { close(_descriptor); }

}  // namespace narvelle
