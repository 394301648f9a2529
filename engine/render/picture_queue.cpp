/*
 * Finds the picture files, turns each path into a picture's name and queues it at the back.
 */
#include "engine/render/picture_queue.h"

#include <string_view>

#include "engine/render/picture.h"
#include "engine/storage/resources.h"

inline namespace engine {

void PictureQueue::AddAllFiles() {
    constexpr std::string_view Extension = ".png";
    for (std::string_view file : Resources::List("pictures", Extension)) {
        // "pictures/ui/heart.png" ends as "ui/heart"; without a slash, npos + 1 is 0 and nothing
        // goes.
        file.remove_prefix(file.find('/') + 1);
        file.remove_suffix(Extension.size());
        waiting.push_back(Picture::Load(file));
    }
}

}  // namespace engine
