#pragma once
// The built-in copies (SDefaultXML) as parsed documents, each parsed once, at its first request, and
// shared from then on: a loader that takes a copy registers that very document. Parsing follows the
// process-wide whitespace mode, which the start-up loader sets before it asks for any copy.
#include <string_view>

#include "rt/Xml.h"

// The root element of the copy listed under the exact relative path, or an empty node.
rt::XmlNode builtInDocument(std::string_view relativePath);
