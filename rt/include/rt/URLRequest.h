#pragma once
// What a URLLoader fetches: an address, a method, headers and a body.
//
// The address is an http or https URL, or a file by address (rt/Files.h: "app:/path",
// "app-storage:/path", or a plain relative path in the application directory). A body is sent with any
// method but GET, with `contentType` as its Content-Type.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

struct URLRequestHeader {
    std::string name;
    std::string value;
};

struct URLRequestMethod {
    static constexpr std::string_view GET = "GET";
    static constexpr std::string_view POST = "POST";
};

struct URLRequest {
    explicit URLRequest(std::string url = {}) : url(std::move(url)) {}

    std::string url;
    std::string method = std::string(URLRequestMethod::GET);
    std::vector<URLRequestHeader> requestHeaders;
    std::string contentType = "application/x-www-form-urlencoded";
    std::string data;
};

}  // namespace rt
