#pragma once
// The maker's web pages that the Help menu and the About boxes open.

#include <string>
#include <string_view>

namespace quorbix {

// The maker's web site, without a closing slash. The one place to change the host.
inline constexpr std::string_view kMakerSite = "http://www.velmora.example";

// The game's page, behind the About boxes' "More Information" links.
inline std::string productPage() {
    return std::string(kMakerSite) + "/quorbix/";
}

// The editor's help, kept on the web rather than in a help file.
inline std::string helpPage() {
    return std::string(kMakerSite) + "/quorbix/edithelp/";
}

} // namespace quorbix
