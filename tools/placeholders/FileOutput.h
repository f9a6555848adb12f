#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Writes files only when their bytes change, so a rebuild leaves unchanged assets and their times alone.
class FileOutput {
public:
    explicit FileOutput(std::filesystem::path directory);

    // Writes bytes under name in the output directory unless the file already holds them; returns true if
    // written. Throws std::runtime_error when the file cannot be written.
    bool write(const std::string& name, const Bytes& bytes);

    // An append-only SDL stream into bytes (which must outlive it); close it with SDL_RWclose or a freedst
    // flag.
    static SDL_RWops* memoryWriter(Bytes& bytes);

    // Reads a whole file; throws std::runtime_error when it cannot be read.
    static Bytes readFile(const std::filesystem::path& path);

private:
    std::filesystem::path m_directory;
};
