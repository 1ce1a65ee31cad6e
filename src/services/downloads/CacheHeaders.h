/// The text of the side file that keeps a cached download's response headers.
#pragma once

#include <string>

#include "core/collections/NamedList.h"

namespace CacheHeaders {

std::string HeaderFileText(const NamedList<std::string>& headers);
/// Drops the line ends, tabs and braces, which leaves what HeadersOf reads.
std::string WithoutLayout(const std::string& fileText);
NamedList<std::string> HeadersOf(const std::string& text);
/// Seconds; -1 for a copy that is never fresh.
int MaxAgeOf(const std::string& cacheControl);

}  // namespace CacheHeaders
