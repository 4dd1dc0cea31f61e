// The settings files a default build reads name no host that someone outside could own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Names that never reach a real host: reserved top-level names and the loopback.
bool isReservedHost(const std::string& host)
{
    const auto endsWith = [&](const std::string& tail) {
        return host.size() >= tail.size() && host.compare(host.size() - tail.size(), tail.size(), tail) == 0;
    };
    return host == "localhost" || host == "127.0.0.1" || host == "example" || endsWith(".example") ||
        endsWith(".invalid") || endsWith(".test") || endsWith(".localhost");
}

// The host of every address ("scheme://host...") in the file's KEY=VALUE lines.
std::vector<std::string> hostsIn(const std::filesystem::path& file)
{
    std::vector<std::string> hosts;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) {
            continue;
        }
        for (std::size_t scheme = line.find("://", equals); scheme != std::string::npos;
             scheme = line.find("://", scheme + 3)) {
            const std::size_t start = scheme + 3;
            const std::size_t end = line.find_first_of("/:?#", start);
            hosts.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        }
    }
    return hosts;
}

} // namespace

TEST(DevelopmentSettings, DefaultsReachNoOutsideHost)
{
    const std::filesystem::path sources = PLINKORA_SOURCE_DIR;
    int files = 0;
    for (const char* folder : {"app", "core"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / folder)) {
            if (entry.path().extension() != ".settings") {
                continue;
            }
            ++files;
            for (const std::string& host : hostsIn(entry.path())) {
                EXPECT_TRUE(isReservedHost(host)) << entry.path() << " names the host " << host;
            }
        }
    }
    EXPECT_GE(files, 2) << "the settings files of the app and of the localisation";
}
