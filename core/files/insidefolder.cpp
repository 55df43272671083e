/*
 * Decides whether a write to a path lands inside a folder. writeTargetOf follows the links at the
 * last name as the writer would, then realpath resolves the folder and the target's parent, which
 * must equal the folder or lie below it.
 */
#include "insidefolder.h"

#include "atomicwrite.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

std::optional<std::string> resolved(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

}  // namespace

bool writesInsideFolder(const std::string& folder, const std::string& given)
{
    const WriteTarget target = writeTargetOf(given);
    if (!target.problem.ok()) return false;
    const std::string& path = target.path;
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return false;
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::optional<std::string> home = resolved(folder);
    const std::optional<std::string> where = resolved(parent);
    if (!home || !where) return false;
    if (*where == *home) return true;
    // The trailing slash keeps /a/bc from counting as inside /a/b; a home of "/" needs none.
    const std::string prefix = *home == "/" ? *home : *home + "/";
    return where->compare(0, prefix.size(), prefix) == 0;
}
