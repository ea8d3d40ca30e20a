// Cuts narrow texts without copying them.
#pragma once

#include <algorithm>
#include <string_view>

// The text without the given characters at either end.
inline std::string_view ZEFTrim(std::string_view text, std::string_view characters = " \t") {
    const auto goes = [&](char c) {
        return std::count(characters.begin(), characters.end(), c) != 0;
    };
    while (!text.empty() && goes(text.front())) text.remove_prefix(1);
    while (!text.empty() && goes(text.back())) text.remove_suffix(1);
    return text;
}

// Calls `visit` with each piece between separators that is not empty.
template <class Visit>
void ZEFForEachPiece(std::string_view text, char separator, Visit visit) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) visit(text.substr(start, end - start));
        start = end + 1;
    }
}
