// plinkora_stage_service --port N [--store FILE]: the user-stage service on 127.0.0.1 with
// the certificate the game pins by default, seeded with sample stages in every folder.
#include "tests/support/StageServiceStore.h"
#include "tests/support/TestWebService.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: plinkora_stage_service --port N [--store FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Zero stands for a port that is missing or invalid, so one check after the loop covers both.
    int port = 0;
    std::string file;
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string option = argv[index];
        if (option == "--port") {
            char* end = nullptr;
            const long value = std::strtol(argv[index + 1], &end, 10);
            // The whole argument must be a number from 1 to 65535: "80x" stops at the x and gives
            // 0, as does 65536.
            port = *end == '\0' && value > 0 && value < 65536 ? static_cast<int>(value) : 0;
        } else if (option == "--store") {
            file = argv[index + 1];
        } else {
            return usage();
        }
    }
    // The program name counts in argc, so complete pairs make it odd: "--port 8080" gives 3, and a
    // trailing "--store" makes it 4, which the loop above skips without reading.
    if (port == 0 || argc % 2 == 0) {
        return usage();
    }
    try {
        // Declared before the service, so it is destroyed after it.
        test_support::StageServiceStore store(file);
        if (!store.notice().empty()) {
            std::cerr << store.notice() << "\n";
        }
        store.seedSamples();
        test_support::TestWebService service(test_support::TestWebService::pinnedCertificate(), port);
        service.setRecording(false);
        store.install(service);
        // The flush lets a program reading through a pipe see the domain before the wait below.
        std::cout << "user-stage service on " << service.domain() << std::endl;
        service.wait();
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
