#include "game/view/scene/CityScene.h"

#include "game/audio/Audio.h"
#include "game/const/Sound.h"

namespace quillmora {

void CityScene::onEnter() {
    audio().keepMusic(Sound::MUSIC_MAP_BGM);
}

Node* CityScene::GetChildByScene(std::span<const std::string> names) {
    return uiLayer.getChildByNameFo(names);
}

} // namespace quillmora
