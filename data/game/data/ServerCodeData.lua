-- The game server's port and its requests, each a category and a type.
-- The host is a setting of the build, unless an update gives a `host` here.
return {
    port = 20131,
    AccountNumber = { 3, 1 },
    AccountNameMotify = { 5, 2 },
    AccountInfo = { 5, 1 },
    FriendInfo = { 6, 3 },
    AddFriend = { 6, 1 },
    WarnAddFriend = { 6, 4 },
    query = { 1, 2 },
}
