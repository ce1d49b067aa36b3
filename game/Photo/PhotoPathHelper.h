#pragma once
// Where photo pictures live: <persistent data>/Photo/<photoName>.png, photoName being the photo
// key with every "/" replaced by "_". Names that could reach outside the folder (another
// separator, "..", a drive or root, control characters) are refused.
#include <optional>
#include <string>
#include <string_view>

namespace Tarn::PhotographySystem::PhotoPathHelper {

std::string photoFolder();

// A file name that stays inside the photo folder.
bool IsSafePhotoName(std::string_view photoName);
// The file name of a key ("photo/landscape/Ch2/0" -> "photo_landscape_Ch2_0"); nothing when the
// key has an empty or ".." segment, a backslash or other character a file name cannot hold.
std::optional<std::string> PhotoNameOf(std::string_view key);
// The full path of the picture; nothing for an unsafe name.
std::optional<std::string> PhotoPath(std::string_view photoName);

}  // namespace Tarn::PhotographySystem::PhotoPathHelper
