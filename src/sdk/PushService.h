#pragma once

#include <cstdint>
#include <string>

namespace quillmora {

namespace PushService {

/// Has the host show a local notification after that long; only on Android.
void notificationMessage(const std::string& message, std::int64_t seconds, int repeatCount = 1);

} // namespace PushService

/// Schedules the reminders for a player who is leaving. The host calls it by this name.
void JCL_NotificationALL();

} // namespace quillmora
