// Which type faces the system has.
#pragma once

namespace kavel {

// The Chinese face that Wine falls back on has blanks for two of the tone marks. This one has them all.
inline constexpr wchar_t toneMarkFace[] = L"AR PL UMing TW";

bool isFaceInstalled(const wchar_t* face);

} // namespace kavel
