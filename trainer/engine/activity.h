#pragma once
// The trainer's activities by their codes: the code chooses the panel of the option
// table, the steps set it, a flash run follows it and the session record keeps it, so the
// numbers themselves are fixed.
namespace drill {

namespace Activity {
enum Code : int { None = 0, Recite = 6, Spelling = 7 };
} // namespace Activity

} // namespace drill
