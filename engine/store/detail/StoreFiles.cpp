/*
 * Names, moves, syncs and restricts files through direct POSIX calls and std::filesystem. Only
 * renameNoReplace reports failure; syncDirectory and makePrivate are best effort and return
 * silently.
 */
#include "engine/store/detail/StoreFiles.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::store_detail {

namespace fs = std::filesystem;

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool pathTaken(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as taken.
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path withSuffix(fs::path p, std::string_view suffix) {
    p += suffix;
    return p;
}

int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two codes mean the flag or the call is unsupported; others, such as EEXIST, are final
    // answers.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without RENAME_NOREPLACE: checking first leaves only a tiny race.
    if (pathTaken(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void syncDirectory(const fs::path& dir) {
    // A bare file name has an empty parent path, which stands for the current directory.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void makePrivate(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    // Only ever takes bits away: a file the player made read-only stays read-only.
    const mode_t wanted = info.st_mode & (S_IRUSR | S_IWUSR);
    // Mode 0644 becomes 0600 and 0444 becomes 0400; a mode already right is not written again.
    if ((info.st_mode & 07777) != wanted) ::chmod(file.c_str(), wanted);
}

}  // namespace engine::store_detail
