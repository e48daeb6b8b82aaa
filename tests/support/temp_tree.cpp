/*
 * Makes a randomly named folder in the system's temporary directory and deletes it with its
 * contents when the object goes. Paths travel as narrow strings and become filesystem paths just
 * where a library call needs one, so the two conversions must agree on the encoding. The helpers
 * that create entries build the full path first, make the folders it needs and hand that path
 * back.
 */
#include "temp_tree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "system/path_separator.h"

namespace fs = std::filesystem;

namespace velkoran::fixtures {

namespace {

std::string Bytes(const fs::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

}  // namespace

fs::path NativePath(const std::string& path) {
#ifdef _WIN32
    return fs::path(std::u8string(path.begin(), path.end()));
#else
    return fs::path(path);
#endif
}

TempTree::TempTree() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path base = fs::temp_directory_path();
    // A folder that already has the drawn name makes create_directory return false, and another
    // number is drawn.
    for (int attempt = 0; attempt < 100 && root_.empty(); ++attempt) {
        const fs::path candidate = base / ("velkoran-test-" + std::to_string(random() % 1000000000));
        if (fs::create_directory(candidate)) root_ = Bytes(candidate);
    }
    if (root_.empty()) throw std::runtime_error("no scratch folder could be made");
}

TempTree::~TempTree() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(NativePath(root_), ignored);
}

std::string TempTree::Path(std::string_view relative) const {
    std::string path = root_ + kPathSeparator + std::string(relative);
    // Starts behind the root, whose own characters stay as they are.
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(root_.size()), path.end(), '/', kPathSeparator);
    return path;
}

std::string TempTree::File(std::string_view relative, std::string_view bytes) const {
    const std::string path = Path(relative);
    fs::create_directories(NativePath(path).parent_path());
    // The temporary stream is closed when this statement ends, so the bytes can be read back once
    // the path is returned.
    std::ofstream(NativePath(path), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TempTree::Folder(std::string_view relative) const {
    const std::string path = Path(relative);
    fs::create_directories(NativePath(path));
    return path;
}

std::string TempTree::Link(std::string_view relative, std::string_view target) const {
    const std::string path = Path(relative);
    fs::create_directories(NativePath(path).parent_path());
    // The target is stored as given, so a relative one is resolved from the link's folder.
    fs::create_symlink(NativePath(std::string(target)), NativePath(path));
    return path;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace velkoran::fixtures
