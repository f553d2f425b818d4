#pragma once

#include <memory>

/// Keeps `object` alive until the next frame, for the sake of the calls that are still running inside it.
void keepForThisFrame(std::shared_ptr<const void> object);
