// The persisted store's file: the parser (what it reads writes back the same) and the loader (any
// bytes in the file's place give defaults or values, never a crash, and leave a usable store).
#include "fuzz/FuzzTarget.h"

#include "engine/base/FileUtils.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <variant>

namespace {

bool same(const std::variant<float, bool>& a, const std::variant<float, bool>& b) {
    if (a.index() != b.index())
        return false;
    if (const float* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || *f == g;
    }
    return std::get<bool>(a) == std::get<bool>(b);
}

void checkRoundTrip(const std::string& text) {
    std::string error;
    const auto values = engine::StoreFile::parse(text, error);
    if (!values)
        return;
    const auto back = engine::StoreFile::parse(engine::StoreFile::serialize(*values), error);
    if (!back || back->size() != values->size())
        __builtin_trap();
    for (const auto& [key, value] : *values) {
        const auto found = back->find(key);
        if (found == back->end() || !same(found->second, value))
            __builtin_trap();
    }
}

void checkLoad(const std::string& text) {
    static const bool ready = [] {
        engine::FileUtils::instance().setWritablePath(fuzz::scratchFolder());
        return true;
    }();
    (void)ready;
    engine::Store& store = engine::Store::instance();
    const std::string path = store.filePath();
    std::remove((path + ".corrupt").c_str());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    engine::Store::resetInstance();
    store.getFloat("Scale_Ratio", 1.0f);
    store.setBool("Ad_Gravity_Bottom", true);
    if (!store.flush())
        __builtin_trap(); // whatever stood there, the store can write its file again
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkRoundTrip(text);
    checkLoad(text);
    return 0;
}
