// The URL schemes of the publisher kit: other apps' schemes the app may ask about, the app's own
// scheme, and the publisher's other games with theirs. The rows are the text resource
// "QuenlorJSON/URLSchemes"; nothing in the game reads them.
#pragma once

#include <string>
#include <vector>

namespace popshop {

struct URLSchemes {
    std::string UrlName;
    std::string URLScheme;
};

class StaticStringsURLScheme {
public:
    static constexpr const char* ResourcePath = "QuenlorJSON/URLSchemes";

    std::vector<std::string> URLSchemeWhiteListBase;
    std::vector<std::string> MyURLSchemes;
    std::vector<URLSchemes> URLSchemesQuenlor;

    // The table from its resource; empty lists (with a warning) when it is missing or malformed.
    static StaticStringsURLScheme Load();
};

}  // namespace popshop
