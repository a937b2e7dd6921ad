// An engine library for the tests of the run: it works until the control file
// asks it to stop, writing its progress meanwhile, and then writes a status
// file of a stopped run. It reads the names file as the real engine does.

#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace {

std::map<char, std::string> Companions() {
    std::map<char, std::string> names;
    std::ifstream in("Names.dat");
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 2 && line[1] == ' ')
            names[line[0]] = line.substr(2);
    }
    return names;
}

bool StopAsked(const std::string& control) {
    std::ifstream in(control);
    std::string line;
    std::getline(in, line);
    return line.rfind("STOP PROCESS", 0) == 0;
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t _ITORVI(std::int32_t,
                                                                     std::int32_t) {
    std::map<char, std::string> names = Companions();
    if (names.empty())
        return 1;
    for (int percent = 0; !StopAsked(names['y']); percent = (percent + 1) % 100) {
        std::ofstream(names['c']) << percent << "\r\nWorking\r\n";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ofstream(names['s']) << "TORVI ENGINE STATUS\r\nFORMAT 1\r\nRUN STOPPED\r\nDIMENSION 3\r\n"
                                 "LOAD CASES 1\r\nCASE 1 STATUS 0 PRINT 1 STEPS 0\r\n"
                                 "LOAD COMBINATIONS 0\r\nEND\r\n";
    return 3;
}
