/*
 * Turns a raw message into a ServerReply. The message must hold exactly one record; fields that
 * may be absent become empty optionals, and names are read with a limit of 64 bytes.
 */
#include "game/view/serverInterface/ServerReply.h"

namespace quillmora {
namespace {

/// In bytes, of an account id or a nickname.
constexpr std::size_t longestName = 64;

std::optional<int> countIn(const WireValue& record, std::string_view field) {
    const WireValue* value = record.find(field);
    return value ? std::optional(value->count()) : std::nullopt;
}

std::optional<std::string> nameIn(const WireValue& record, std::string_view field) {
    const WireValue* value = record.find(field);
    return value ? std::optional(value->text(longestName)) : std::nullopt;
}

} // namespace

ServerReply::ServerReply(const Message& message) {
    if (message.values.size() != 1)
        throw MalformedMessage("it holds {} values", message.values.size());
    const WireValue& record = message.values.front();
    err = countIn(record, "err");
    // An error ends the reading here, so type stays 0 and the other fields stay empty.
    if (err)
        return;
    type = record["type"].count();
    userid = nameIn(record, "userid");
    if (const WireValue* list = record.find("friends")) {
        // Created before the loop, so that an empty list from the server differs from a reply
        // without a list.
        friends.emplace();
        for (const auto& [id, entry] : list->record())
            (*friends)[id] = {nameIn(entry, "nickname"), countIn(entry, "cur_stage"), countIn(entry, "star")};
    }
}

} // namespace quillmora
