#pragma once

#include <string>

// Whether writing the file `path` puts it inside `folder` (a subfolder of it
// counts) as the system resolves the names, links included: "sub/x" where
// sub is a link to a folder elsewhere leads out of it. The file's own folder
// must exist; its last name must be a plain one (not "", "." or ".."). A link
// at the last name does not lead out, as the writer replaces the link itself.
bool writesInsideFolder(const std::string& folder, const std::string& path);
