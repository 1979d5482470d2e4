/*
 * Reads where the game server is and the pair of numbers that identifies each request, from one
 * data module. Both public functions go through the same `Loaded` instance, keyed by
 * `readServerCode`, so what one reloads is what the other hands out.
 */
#include "game/const/ServerCode.h"

#include "game/const/BuildSettings.h"
#include "game/const/Loaded.h"
#include "platform/storage/DataModule.h"

namespace quillmora {

namespace {

// The order in the list matters: `[3, 12]` becomes category 3 and type 12.
RequestCode readCode(const DataValue& value) {
    const auto pair = value.items(2);
    return {pair[0].integer(), pair[1].integer()};
}

ServerCode readServerCode() {
    return readDataModule("game.data.ServerCodeData", [](const DataValue& module) {
        // Only the host has a fallback, the one from the build settings; the port and the codes
        // must come from the module.
        return ServerCode{.host = module.textOr("host", BuildSettings::serverHost),
                          .port = module["port"].integer(),
                          .AccountNumber = readCode(module["AccountNumber"]),
                          .AccountNameMotify = readCode(module["AccountNameMotify"]),
                          .AccountInfo = readCode(module["AccountInfo"]),
                          .FriendInfo = readCode(module["FriendInfo"]),
                          .AddFriend = readCode(module["AddFriend"]),
                          .WarnAddFriend = readCode(module["WarnAddFriend"]),
                          .query = readCode(module["query"])};
    });
}

} // namespace

const ServerCode& serverCode() {
    return Loaded<readServerCode>::get();
}

void loadServerCode() {
    Loaded<readServerCode>::reload();
}

} // namespace quillmora
