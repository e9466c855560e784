#pragma once
// What the programs' messages to the user share, whichever layer composes them: the usual
// title "Attention" and the icon a message box shows.

namespace drill {

// The title of the messages that name no other.
inline constexpr char kAttention[] = "Attention";

// The icon of a message box.
enum class MessageIcon { None, Information, Warning, Critical, Question };

} // namespace drill
