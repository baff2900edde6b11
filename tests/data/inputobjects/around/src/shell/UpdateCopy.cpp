/*
 * Copies a file with std::filesystem, which throws when the target already exists.
 */
#include <filesystem>

void copied(const std::filesystem::path &from, const std::filesystem::path &to)
{
    std::filesystem::copy_file(from, to);
}
