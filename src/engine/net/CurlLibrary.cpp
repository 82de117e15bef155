/*
 * Opens libcurl at run time, fills one pointer for each function and then initialises the library.
 * An empty error_ is the sign of success that IsOpen reads, so each failure has to leave its text
 * there. Main shares a single instance across the process.
 */
#include "engine/net/CurlLibrary.h"

namespace Vexo::Engine {

CurlLibrary::CurlLibrary(const char* fileName) : library_(fileName) {
    library_.Resolve(global_init, "curl_global_init");
    library_.Resolve(easy_init, "curl_easy_init");
    library_.Resolve(easy_setopt, "curl_easy_setopt");
    library_.Resolve(easy_getinfo, "curl_easy_getinfo");
    library_.Resolve(easy_cleanup, "curl_easy_cleanup");
    library_.Resolve(easy_strerror, "curl_easy_strerror");
    library_.Resolve(easy_header, "curl_easy_header");
    library_.Resolve(multi_init, "curl_multi_init");
    library_.Resolve(multi_add_handle, "curl_multi_add_handle");
    library_.Resolve(multi_remove_handle, "curl_multi_remove_handle");
    library_.Resolve(multi_perform, "curl_multi_perform");
    library_.Resolve(multi_info_read, "curl_multi_info_read");
    library_.Resolve(multi_cleanup, "curl_multi_cleanup");
    library_.Resolve(share_init, "curl_share_init");
    library_.Resolve(share_setopt, "curl_share_setopt");
    library_.Resolve(share_cleanup, "curl_share_cleanup");
    library_.Resolve(slist_append, "curl_slist_append");
    library_.Resolve(slist_free_all, "curl_slist_free_all");
    library_.Resolve(getdate, "curl_getdate");
    // Checked once after all the lookups. The early return keeps global_init from being called
    // through a pointer that was not filled.
    error_ = library_.Error();
    if (!error_.empty()) return;
    // Never undone with curl_global_cleanup: the library stays loaded for the process's life.
    const CURLcode code = global_init(CURL_GLOBAL_DEFAULT);
    // easy_strerror can be used here, because getting this far means that every name was resolved.
    if (code != CURLE_OK) error_ = std::string("curl_global_init failed: ") + easy_strerror(code);
}

const CurlLibrary& CurlLibrary::Main() {
    // A function-local static: one thread opens it, any other caller waits for that one.
    static const CurlLibrary library;
    return library;
}

}  // namespace Vexo::Engine
