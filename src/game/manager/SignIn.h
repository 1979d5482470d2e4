#pragma once

/// The week of daily rewards: one sign to a calendar day, on days that need not follow each other.
namespace quillmora::signIn {

bool isDue();
/// Of this week. A full week stays on show until the next sign is due, and then counts as 0.
int daysSigned();
/// Records today's sign and gives back its day of the week. The grant of its reward flushes both.
int sign();

} // namespace quillmora::signIn
