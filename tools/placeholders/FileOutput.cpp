/*
 * Reads and writes whole files, and lets SDL encoders write into a byte vector instead of a file.
 * Writing first compares the target with the new bytes through readFile, then goes through a
 * temporary file and a rename. The memory stream is a set of callbacks that find the caller's
 * vector through a pointer kept in the stream, so stream and vector have separate lifetimes.
 */
#include "FileOutput.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

Bytes* bytesOf(SDL_RWops* ops) {
    return static_cast<Bytes*>(ops->hidden.unknown.data1);
}

Sint64 SDLCALL streamSize(SDL_RWops* ops) {
    return static_cast<Sint64>(bytesOf(ops)->size());
}

// The encoders only append and ask where they are; any real seek is refused.
Sint64 SDLCALL streamSeek(SDL_RWops* ops, Sint64 offset, int whence) {
    // The position is always the end of the vector, so a zero offset from the current position or
    // from the end just reports the size.
    if (offset != 0 || whence == RW_SEEK_SET)
        return SDL_SetError("a memory writer cannot seek");
    return static_cast<Sint64>(bytesOf(ops)->size());
}

size_t SDLCALL streamRead(SDL_RWops*, void*, size_t, size_t) {
    SDL_SetError("a memory writer cannot be read");
    return 0;
}

size_t SDLCALL streamWrite(SDL_RWops* ops, const void* in, size_t size, size_t count) {
    const auto* first = static_cast<const unsigned char*>(in);
    bytesOf(ops)->insert(bytesOf(ops)->end(), first, first + size * count);
    // SDL expects the number of objects written, not the number of bytes.
    return count;
}

int SDLCALL streamClose(SDL_RWops* ops) {
    // Frees the stream alone; the vector stays with the caller, who reads the result from it after
    // closing.
    SDL_FreeRW(ops);
    return 0;
}

} // namespace

FileOutput::FileOutput(std::filesystem::path directory) : m_directory(std::move(directory)) {}

bool FileOutput::write(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path path = m_directory / name;
    std::error_code ec;
    // Comparing sizes first avoids reading a file that must differ anyway. A missing file sets ec
    // and counts as changed.
    if (std::filesystem::file_size(path, ec) == bytes.size() && !ec && readFile(path) == bytes)
        return false;
    // Write beside the target and rename, so an interrupted run never leaves a truncated asset.
    const std::filesystem::path temporary = m_directory / (name + ".part");
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late failure such as a full disk shows in the stream state
    // before the rename replaces the target.
    out.close();
    if (!out) {
        const std::string reason = std::strerror(errno);
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("cannot write " + temporary.string() + ": " + reason);
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("cannot rename " + temporary.string() + " to " + path.string() + ": " +
                                 ec.message());
    }
    return true;
}

SDL_RWops* FileOutput::memoryWriter(Bytes& bytes) {
    SDL_RWops* ops = SDL_AllocRW();
    if (ops == nullptr)
        return nullptr;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->size = streamSize;
    ops->seek = streamSeek;
    ops->read = streamRead;
    ops->write = streamWrite;
    ops->close = streamClose;
    ops->hidden.unknown.data1 = &bytes;
    return ops;
}

Bytes FileOutput::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
    // Stream buffer iterators take every byte as it is, whereas formatted input would skip white
    // space.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
