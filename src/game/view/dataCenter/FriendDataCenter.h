#pragma once

#include "game/const/SaveRecords.h"

/// The friend list's way to the screen, and the made-up rows that fill out the ranking.
namespace quillmora::FriendDataCenter {

/// What the friends button does: asks for the list and hands the result to `msgDone`, unless the
/// player has left the scene by then.
void showFriends();
/// Opens the friends dialog, or says why the list did not come.
void msgDone(int code);

/// The saved placeholders.
FriendRecords getLocalData();
void saveLocalData(const FriendRecords& placeholders);

/// A made-up player who is that many levels and stars ahead.
FriendRecord placeholderAhead(std::string name, int levels, int stars);
/// Saves one more, as each answered friend notice does.
void addNoticePlaceholder();

} // namespace quillmora::FriendDataCenter
