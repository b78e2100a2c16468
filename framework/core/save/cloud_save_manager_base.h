// The door to a cloud copy of the save files. Without an instance, the game works on the local files alone.
#pragma once

#include <string>

#include "engine/files/bytes.h"
#include "engine/scene/component.h"
#include "framework/core/events/singleton.h"

namespace Daub {

class CloudSaveManagerBase : public Component {
public:
    static inline Ref<CloudSaveManagerBase> instance;

    // True while the cloud copy is loaded and is the one that counts. That may change at any time.
    virtual bool IsCloudSaveAvailable() = 0;
    // Starts loading every file and returns at once.
    virtual void LoadAll(bool networkOnly) = 0;
    // Only for a file of at least one byte.
    virtual bool Exists(const std::string& fileName) = 0;
    virtual void Delete(const std::string& fileName) = 0;
    virtual Bytes GetSaveData(const std::string& fileName) = 0;
    virtual void Save(const std::string& fileName, Bytes data) = 0;
    // What the loading queue waits for after its last step.
    virtual Routine InitialWait() = 0;

protected:
    void Awake() override { Singleton::SetInstance(this, instance); }
};

}  // namespace Daub
