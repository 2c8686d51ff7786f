/*
 * Reads a module file's ELF header and program headers and throws ModuleError at the first thing
 * that rules it out. The checks run from the path to the open file, then to the header, the
 * program header table and the single segments. Their order matters, since each step relies on
 * sizes and formats the earlier ones have established.
 */
#include "host/engine/elf_image_check.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "host/engine/module_error.h"

namespace panelhost {

namespace {

// The host's own class and machine: the loader takes nothing else.
#if defined(__x86_64__)
constexpr Elf64_Half HOST_MACHINE = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half HOST_MACHINE = EM_AARCH64;
#else
#error "unknown host machine"
#endif
// A module has a handful of program headers; this is far beyond any of them.
constexpr std::size_t MAX_PROGRAM_HEADERS = 256;

// Owns the descriptor, so that a throw from any later check still closes it. Copying is disabled
// because two owners would close the same descriptor twice.
class OpenFile {
public:
    // A failed open does not throw; it leaves a negative descriptor, which the caller must test
    // before reading.
    explicit OpenFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }

    // The whole range or false.
    bool read_at(void* into, std::size_t bytes, std::uint64_t at) const {
        auto* out = static_cast<char*>(into);
        while (bytes > 0) {
            // pread may return less than asked: if 40 of 64 bytes arrive, the next turn asks for
            // 24 at an offset 40 further on.
            const ssize_t got = ::pread(fd_, out, bytes, static_cast<off_t>(at));
            if (got < 0 && errno == EINTR) continue;
            // A result of 0 means the file ended before the range was complete, which counts as a
            // failure just like an error.
            if (got <= 0) return false;
            out += got;
            bytes -= static_cast<std::size_t>(got);
            at += static_cast<std::uint64_t>(got);
        }
        return true;
    }

private:
    int fd_;
};

}  // namespace

void check_elf_image(const std::filesystem::path& file) {
    const auto fail = [&](const std::string& why) { throw ModuleError(file, "not a loadable library (" + why + ")"); };
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) throw ModuleError(file, "no such file");
        throw ModuleError(file, std::string("cannot read the file (") + std::strerror(errno) + ")");
    }
    if (S_ISDIR(status.st_mode)) throw ModuleError(file, "is a folder, not a file");
    if (!S_ISREG(status.st_mode)) throw ModuleError(file, "not a regular file");

    // Opened without blocking, so that a file swapped for a FIFO since the stat cannot hang.
    const OpenFile in(file);
    if (in.fd() < 0) throw ModuleError(file, std::string("cannot open the file (") + std::strerror(errno) + ")");
    struct stat opened{};
    // The path may name another file by now, so the type is tested again on the descriptor, and
    // the size comes from the same file the reads use.
    if (::fstat(in.fd(), &opened) != 0 || !S_ISREG(opened.st_mode)) throw ModuleError(file, "not a regular file");
    const auto size = static_cast<std::uint64_t>(opened.st_size);

    Elf64_Ehdr header{};
    if (!in.read_at(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        fail("no ELF header");
    }
    // The class and byte-order fields are single bytes, readable in either order; only once they
    // match is the two-byte e_machine compared.
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_machine != HOST_MACHINE) {
        fail("built for another machine");
    }
    if (header.e_type != ET_DYN) fail("not a shared object");
    // The table is read straight into an array of Elf64_Phdr, so the entry size has to match
    // exactly.
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phnum > MAX_PROGRAM_HEADERS) {
        fail("bad program header table");
    }
    const std::uint64_t table_bytes = std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr);
    // Subtracting avoids a sum that could wrap around, and the first test keeps the difference
    // from going below zero. With a size of 1000, an offset of 900 and two 56-byte entries, 112 >
    // 100 fails.
    if (header.e_phoff > size || table_bytes > size - header.e_phoff) fail("program headers past the end of the file");
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!in.read_at(segments.data(), table_bytes, header.e_phoff)) fail("program headers cannot be read");
    for (const Elf64_Phdr& segment : segments) {
        // Applies to segments of every type, not only loadable ones. One that ends exactly at the
        // end of the file passes.
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset) {
            fail("cut short: a segment lies past the end of its " + std::to_string(size) + " bytes");
        }
        // The opposite case is normal: memory beyond the file's bytes is zero-filled, as for
        // uninitialised data.
        if (segment.p_type == PT_LOAD && segment.p_filesz > segment.p_memsz) fail("a segment holds more than it maps");
    }
}

}  // namespace panelhost
