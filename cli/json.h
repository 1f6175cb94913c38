#pragma once

#include <ostream>
#include <string>

// The little JSON the commands print: strings and lists.
std::string JsonString(const std::string& utf8);

template <typename List, typename Each>
void JsonList(std::ostream& out, const List& list, Each each)
{
    out << "[";
    bool first = true;
    for (const auto& item : list) {
        out << (first ? "" : ",");
        first = false;
        each(item);
    }
    out << "]";
}
