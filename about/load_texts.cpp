/*
 * Builds the About box's texts from plain numbers and kApplicationTitle, free of toolkit types: 1,
 * 2, 3 gives "Version 1.2.3".
 */
#include "about/load_texts.h"

#include "about/sys_info.h"

namespace about {

LoadedTexts LoadTexts(int major, int minor, int revision) {
    return {std::string("About ") + kApplicationTitle,
            "Version " + std::to_string(major) + "." + std::to_string(minor) + "." +
                std::to_string(revision),
            kApplicationTitle};
}

}  // namespace about
