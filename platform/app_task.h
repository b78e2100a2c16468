// The app as the operating system's task switcher sees it.
#pragma once

namespace Daub {

class AppTask {
public:
    virtual ~AppTask() = default;

    // Steps aside without quitting, as the back key does when no screen wants it.
    virtual void MoveToBack() = 0;
};

}  // namespace Daub
