#pragma once
// Texts the master list editor's windows share.
namespace ProgramTexts {

inline constexpr char kDesignTitle[] = "Vantor Master List Editor";
// Title of the messages that name no other.
inline constexpr char kProgramTitle[] = "Listwright";
inline constexpr char kHelpPage[] = "LW.htm";

} // namespace ProgramTexts
