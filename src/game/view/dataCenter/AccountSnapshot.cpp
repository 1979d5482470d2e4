/*
 * Turns the account's progress and bag into nested records for sending. The field names are part
 * of the format that the receiver reads, so renaming a member here must not rename its field.
 */
#include "game/view/dataCenter/AccountSnapshot.h"

#include "platform/net/ValueList.h"

namespace quillmora {
namespace {

using Record = WireValue::Record;

Record recordOf(const BagData& bag) {
    Record record{{"relive", bag.relive},
                  {"key", bag.key},
                  {"diamond", bag.diamond},
                  {"rune", WireValue::List{bag.rune[0], bag.rune[1]}}};
    const std::map<std::string, std::optional<int>> items{
        {"brush", bag.brush},         {"bebbled", bag.bebbled},     {"bomb", bag.bomb},
        {"medicine1", bag.medicine1}, {"medicine2", bag.medicine2}, {"medicine3", bag.medicine3}};
    // An item never held is left out, while one that is used up is sent as 0. The counts above
    // have no such distinction and are sent every time.
    for (const auto& [field, count] : items)
        if (count)
            record[field] = *count;
    return record;
}

} // namespace

WireValue AccountSnapshot::data() const {
    // Record fields are named by text, so level 12 with two stars becomes "12": 2.
    Record stars;
    for (const auto& [levelId, count] : no_star3)
        stars[std::to_string(levelId)] = count;
    return Record{{"nickname", nickname},
                  {"cur_power", cur_power},
                  {"max_power", max_power},
                  {"stage", Record{{"cur_stage", cur_stage}, {"no_star3", stars}}},
                  {"bag", recordOf(bag)}};
}

} // namespace quillmora
