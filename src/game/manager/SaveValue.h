#pragma once

#include "game/const/SaveRecords.h"

#include <variant>

namespace quillmora {

class DataValue;

/// The value of any entry of the save.
using SaveValue = std::variant<int, SavedTime, std::string, PointRecord, StarRecord, SignRecord, FristRecord,
                               BrisoltRecord, PetRecords, FriendRecords, ItemCounts, TutorialProgress>;

std::string toJsonText(const SaveValue& value);

/// The value that the first JSON value of the text gives for the entry of this name. An error when
/// it has another shape, or names a hero or a level that the game lacks.
SaveValue fromJsonText(std::string_view name, std::string_view text);

/// The same for a field of the default save record.
SaveValue fromDefault(const DataValue& field);

} // namespace quillmora
