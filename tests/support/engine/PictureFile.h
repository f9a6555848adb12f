#pragma once
#include "engine/render/RenderTarget.h"

#include <string>

namespace enginetest {

// A picture file read back by SDL2_image as RGBA bytes, rows top first; empty when it cannot be read.
engine::Image loadPicture(const std::string& path);

} // namespace enginetest
