#pragma once

#include <curl/curl.h>

#include <string>

#include "engine/platform/DynamicLibrary.h"

namespace Vexo::Engine {

// The libcurl functions HttpClient speaks through, opened at run time: linked, libcurl and its
// TLS, Kerberos and LDAP libraries would cost every start, even one that never goes online.
// Each pointer has the type of libcurl's own declaration (the variadic setopt and getinfo
// take their arguments as the calls always did); the names are the C names without their
// "curl_" prefix. An open library has had curl_global_init done. The pointers are valid only
// while IsOpen.
class CurlLibrary {
public:
    static constexpr const char* DefaultFileName = "libcurl.so.4";

    // Opens `fileName`, resolves every function and initialises libcurl (tests name a
    // missing file).
    explicit CurlLibrary(const char* fileName = DefaultFileName);

    // The process's libcurl, opened by its first user (the first transfer), never at
    // start-up: an offline run never loads it. A caller on another thread meanwhile waits.
    static const CurlLibrary& Main();

    bool IsOpen() const { return error_.empty(); }
    // Why it is not open: the loader's text, the first function it lacks, or a failed
    // initialisation.
    const std::string& Error() const { return error_; }

    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_header) easy_header = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_share_init) share_init = nullptr;
    decltype(&curl_share_setopt) share_setopt = nullptr;
    decltype(&curl_share_cleanup) share_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_getdate) getdate = nullptr;

private:
    DynamicLibrary library_;
    std::string error_;
};

}  // namespace Vexo::Engine
