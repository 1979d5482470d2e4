/*
 * Follows one texture of the key scene through two scene changes to see when the cache lets go of
 * it.
 */
#include "game/const/Picture.h"
#include "platform/render/TextureCache.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using SceneManagerTest = GameTest;

TEST_F(SceneManagerTest, WhatOnlyTheOldScenesShowedIsDroppedOnceTheBattleHasGone) {
    enter(Scene::Key);
    // A weak pointer, because a shared one would itself keep the texture alive.
    const std::weak_ptr<Texture> backdrop = textureCache().frame(Picture::RES_KEYBG_PNG).texture;
    ASSERT_FALSE(backdrop.expired());

    enter(Scene::Battle, {Config::FIRST_POINT});
    EXPECT_FALSE(backdrop.expired()) << "only the battle empties the cache";
    sceneManager().changeScene(Scene::Test, {}, SceneManager::fade);
    run(SceneManager::fade + 0.1);
    EXPECT_TRUE(backdrop.expired());
}

} // namespace
} // namespace quillmora
