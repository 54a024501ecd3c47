// A folder that lasts for one test.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quelmar::test {

class Scratch {
public:
    Scratch()
    {
        std::string name = std::filesystem::temp_directory_path() / "quelmar-test-XXXXXX";
        // mkdtemp replaces the six X's in place, so it needs a buffer it can write to, and gives
        // each test a folder of its own.
        folder = mkdtemp(name.data());
    }

    ~Scratch() { std::filesystem::remove_all(folder); }

    std::string write(const std::string& name, const std::string& text) const
    {
        // The name may contain folders, which are made first.
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
        return folder / name;
    }

    // A file that does not exist reads as empty text.
    std::string read(const std::string& name) const
    {
        std::ostringstream text;
        text << std::ifstream(folder / name).rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

} // namespace quelmar::test
