#pragma once

#include <string>

// Whether writing the file `path` puts it inside `folder` (a subfolder of it
// counts) as the system resolves the names, links included: "sub/x" where
// sub is a link to a folder elsewhere leads out of it, and so does a link at
// the last name to a file elsewhere, as the writer writes through it. The
// file's own folder must exist; its last name must be a plain one (not "",
// "." or ".."); a link to no file is refused.
bool writesInsideFolder(const std::string& folder, const std::string& path);
