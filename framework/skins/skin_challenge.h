// What stands between the player and a skin. Every way to a skin, bought or won, ends in SetProgress on its challenge.
#pragma once

#include <string>
#include <utility>

namespace Daub {

class SkinChallenge {
public:
    virtual ~SkinChallenge() = default;

    virtual int GetTargetProgress() const = 0;
    int GetProgress() const { return progress; }
    // Reaching the target finishes the challenge, once.
    void SetProgress(int value);
    // The same for saved progress, which also opens the challenge again when it falls short of the target.
    void RestoreProgress(int value);

private:
    virtual void OnFinished() = 0;

    int progress = 0;
    bool finished = false;
};

// Unlocks its skin when it is finished.
class SampleSkinChallenge : public SkinChallenge {
public:
    SampleSkinChallenge(std::string packId, std::string id) : skinType(std::move(packId)), skinId(std::move(id)) {}

    const std::string& GetSkinType() const { return skinType; }
    const std::string& GetId() const { return skinId; }

private:
    void OnFinished() override;

    std::string skinType;
    std::string skinId;
};

class SampleSkinChallengeBuy final : public SampleSkinChallenge {
public:
    using SampleSkinChallenge::SampleSkinChallenge;

    int GetTargetProgress() const override { return 1; }
};

}  // namespace Daub
