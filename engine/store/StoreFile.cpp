#include "engine/store/StoreFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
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

std::string systemError(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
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
    if (!std::getline(in, line) || line != kHeader) {
        error = "no store header";
        return std::nullopt;
    }
    Values values;
    int number = 1;
    while (std::getline(in, line)) {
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

bool StoreFile::writeAtomically(const std::string& path, const std::string& contents, std::string& error) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        error = systemError("cannot create the temporary file");
        return false;
    }
    bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    ok = ok && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (!ok)
        error = systemError("cannot write the temporary file");
    if (std::fclose(file) != 0 && ok) {
        error = systemError("cannot close the temporary file");
        ok = false;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = systemError("cannot rename the temporary file");
        ok = false;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk only with its directory.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace engine
