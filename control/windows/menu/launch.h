// What the menus open outside the control centre: the utilities, the help pages and the dictionaries
// on the web. The user is told of whatever cannot be opened.
#pragma once

#include <string>
#include <string_view>

namespace kavel {

struct HelpPage {
    std::string_view name;
    const char* path;
};

namespace help {
inline constexpr HelpPage manual{"完整使用手冊", "Help\\Help.htm"};
inline constexpr HelpPage hotKeys{"快速鍵表", "Help\\hotkey.htm"};
inline constexpr HelpPage menus{"主要功能表", "Help\\main.htm"};
inline constexpr HelpPage speech{"發音", "Help\\speech.htm"};
inline constexpr HelpPage webLookup{"線上字典", "Help\\web.htm"};
} // namespace help

// A hot key arrives in a message that the application waits on. Call this before anything that may wait
// for the user, so that the application goes on meanwhile.
void releaseApplication();

// `name` lacks its extension. The argument is the mode followed by the control centre's window handle.
void runUtility(std::string_view name, std::string_view mode = {});

void openHelpItem(const HelpPage& page);
// The address comes from a setting. Unless it is one of the web, the help page opens in its place.
void openWebAddress(const std::string& address, const HelpPage& otherwise);
void openProductNews();

// Each looks up the text of the input line.
void openWebDictionary();
void openQueryPage();

} // namespace kavel
