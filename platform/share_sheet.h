// The system's sheet through which the player passes something on.
#pragma once

#include <string>

namespace Daub {

class ShareSheet {
public:
    struct Content {
        // Empty for a plain text.
        std::string filePath;
        std::string title;
        std::string subject;
        std::string text;
    };

    virtual ~ShareSheet() = default;

    // Returns at once.
    virtual void Open(const Content& content) = 0;
};

}  // namespace Daub
