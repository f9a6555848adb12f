#include "engine/store/StoreFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kHeader = "mirevale-store 1";
constexpr const char* kEnd = "end";

std::string escapeKey(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> unescapeKey(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::optional<float> parseFloat(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE)
        return std::nullopt;
    return value;
}

std::string tooLarge() {
    return "larger than " + std::to_string(StoreFile::kSizeLimit) + " bytes";
}

// The rest of the file, unless it grows beyond `limit` while it is read.
std::optional<std::string> readUpTo(int fd, std::size_t limit, std::string& error) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > limit) {
            error = tooLarge();
            return std::nullopt;
        }
    }
}

// One line without its end; CR LF ends a line as LF does (a raw CR is never part of a key: it is escaped).
bool nextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

std::string StoreFile::serialize(const Values& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values) {
        if (const float* f = std::get_if<float>(&value)) {
            char number[64];
            std::snprintf(number, sizeof number, "%.9g", static_cast<double>(*f));
            out += "float ";
            out += number;
        } else {
            out += std::get<bool>(value) ? "bool true" : "bool false";
        }
        out += ' ';
        out += escapeKey(key);
        out += '\n';
    }
    return out + kEnd + "\n";
}

std::optional<StoreFile::Values> StoreFile::parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    if (!nextLine(in, line) || line != kHeader) {
        error = "no store header";
        return std::nullopt;
    }
    Values values;
    int number = 1;
    while (nextLine(in, line)) {
        ++number;
        if (line == kEnd) {
            if (in.peek() != std::char_traits<char>::eof()) {
                error = "text after the end line";
                return std::nullopt;
            }
            if (text.back() != '\n') {
                error = "end line cut short";
                return std::nullopt;
            }
            return values;
        }
        const std::size_t typeEnd = line.find(' ');
        const std::size_t valueEnd =
            typeEnd == std::string::npos ? std::string::npos : line.find(' ', typeEnd + 1);
        std::optional<std::string> key;
        if (valueEnd != std::string::npos)
            key = unescapeKey(line.substr(valueEnd + 1));
        if (!key) {
            error = "malformed line " + std::to_string(number);
            return std::nullopt;
        }
        const std::string type = line.substr(0, typeEnd);
        const std::string value = line.substr(typeEnd + 1, valueEnd - typeEnd - 1);
        if (type == "float") {
            const auto f = parseFloat(value);
            if (!f) {
                error = "bad float on line " + std::to_string(number);
                return std::nullopt;
            }
            values[*key] = *f;
        } else if (type == "bool" && (value == "true" || value == "false")) {
            values[*key] = value == "true";
        } else {
            error = "bad value on line " + std::to_string(number);
            return std::nullopt;
        }
    }
    error = "no end line (file cut short)";
    return std::nullopt;
}

std::optional<std::string> StoreFile::read(const std::string& path, bool& missing, std::string& error) {
    missing = false;
    // Non-blocking, so that a FIFO in the file's place cannot hold the start up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        missing = errno == ENOENT || errno == ENOTDIR;
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > kSizeLimit) {
        error = tooLarge();
    } else {
        text = readUpTo(fd, kSizeLimit, error);
    }
    ::close(fd);
    return text;
}

} // namespace engine
