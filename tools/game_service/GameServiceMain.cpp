// plinkora_game_service --folder DIR [--port N]: the local game web service on 127.0.0.1,
// keeping its certificate, store and uploads in the folder; a free port unless given.
#include "tools/game_service/LocalGameService.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

// The exit code 2 marks a bad command line; a service that fails to start ends with 1.
int usage()
{
    std::cerr << "usage: plinkora_game_service --folder DIR [--port N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int port = 0;
    std::string folder;
    // Options come in name and value pairs after the program name, so a complete command line has
    // an odd count: "--port" alone makes argc 2 and is refused.
    if (argc % 2 == 0) {
        return usage();
    }
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string option = argv[index];
        if (option == "--port") {
            char* end = nullptr;
            const long value = std::strtol(argv[index + 1], &end, 10);
            // The whole text must be a number from 1 to 65535. "80x" stops at the x, and an empty
            // text reads as 0, so both are refused.
            if (*end != '\0' || value <= 0 || value >= 65536) {
                return usage();
            }
            port = static_cast<int>(value);
        } else if (option == "--folder") {
            folder = argv[index + 1];
        } else {
            return usage();
        }
    }
    if (folder.empty()) {
        return usage();
    }
    try {
        game_service::LocalGameService service(folder, port);
        if (!service.notice().empty()) {
            std::cerr << service.notice() << "\n";
        }
        // std::endl flushes, so a program reading this through a pipe gets the address before
        // wait() blocks.
        std::cout << "game web service on " << service.domain() << ", certificate " << service.certificateFile()
                  << std::endl;
        service.service().wait();
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
