#pragma once

#include "game/audio/Audio.h"
#include "game/view/base/BaseScene.h"
#include "platform/animation/Armature.h"

namespace quillmora {

/// The opening story: one movement for each panel, each moving on at a tap or by itself.
class DramaScene final : public BaseScene {
public:
    DramaScene();

private:
    void onExit() override;
    void onEndMark();
    void playNext();
    void playPanelSound(int panel);

    Armature& story;
    int nextIndex = 2;
    /// The last movement has reached its end mark.
    bool isEnd = false;
    Audio::Handle handle;
    ActionHandle waiting;
    ActionHandle lateSound;
};

} // namespace quillmora
