#pragma once
namespace drill {

// Texts the master list editor's windows share.
namespace ProgramTexts {

inline constexpr char kDesignTitle[] = "Vantor Master List Editor";
// Title of the messages that name no other.
inline constexpr char kProgramTitle[] = "Listwright";
inline constexpr char kHelpPage[] = "LW.htm";
inline constexpr char kItemTooLong[] = "Warning!!! This item is too long to flash!";
// The paragraph put before the list type help of the editor panel.
inline constexpr char kListTypesNote[] = "The List Types are currently supported by Vantor Spellorin only.";

} // namespace ProgramTexts

} // namespace drill
