// Saves the picture as a PNG file, the next time that one is drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace Daub::ScreenCapture {

enum class Status { PENDING, SAVED, FAILED };

// `path` is a full path in a folder that exists. The file appears whole or not at all; a failure is also logged.
std::shared_ptr<const Status> Request(std::string path);

// For the renderer.
bool IsPending();
void Deliver(const Texture& picture);

}  // namespace Daub::ScreenCapture
