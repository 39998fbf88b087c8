// A local ad server for trying the game's ad list service by hand. It serves one folder that holds an
// ad list as the ad service does:
//   GET /game-server/ad-system/get-ads/{game id}/{platform id}/{locale}/{last-updated}  <folder>/list.xml
//   GET /game-server/ad-system/get-image?id={digits}                                    <folder>/{id}.jpg
// and logs each request. It listens on 127.0.0.1 only.
//   adserver <folder> [port]      (port 8088 by default)
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

std::optional<std::string> contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool isPictureId(const std::string& id) {
    return !id.empty() && id.size() <= 18 && std::ranges::all_of(id, [](unsigned char c) { return std::isdigit(c); });
}

void answer(httplib::Response& response, const std::optional<std::string>& body, const char* type) {
    if (body) {
        response.set_content(*body, type);
    } else {
        response.status = 404;
        response.set_content("not found", "text/plain");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: adserver <folder with list.xml and pictures> [port]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int port = argc == 3 ? std::stoi(argv[2]) : 8088;
    if (!std::filesystem::is_regular_file(folder / "list.xml")) {
        std::cerr << "adserver: " << (folder / "list.xml") << " does not exist\n";
        return 1;
    }

    httplib::Server server;
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::cout << response.status << " " << request.target << std::endl;
    });
    server.Get(R"(/game-server/ad-system/get-ads/[^/]+/[^/]+/[^/]+/[^/]+)",
               [&](const httplib::Request&, httplib::Response& response) {
                   answer(response, contentOf(folder / "list.xml"), "application/xml; charset=utf-8");
               });
    server.Get("/game-server/ad-system/get-image", [&](const httplib::Request& request, httplib::Response& response) {
        const std::string id = request.get_param_value("id");
        answer(response, isPictureId(id) ? contentOf(folder / (id + ".jpg")) : std::nullopt, "image/png");
    });
    std::cout << "Ad server on http://127.0.0.1:" << port << " serving " << folder << std::endl;
    if (!server.listen("127.0.0.1", port)) {
        std::cerr << "adserver: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    return 0;
}
