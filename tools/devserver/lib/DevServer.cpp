/*
 * Answers HTTP requests on the loopback address from a local store, and lets its owner script
 * answers and inspect what came in. Handle records a request, gives the scripted answer queued for
 * its path if there is one, and otherwise lets Route check the session and choose the answering
 * method. Handlers run on httplib's worker threads, so mutex_ guards the store, sessions, scripts
 * and logs alike, and is not held through a delay. The constructor seeds the store and sets the
 * routes, Start binds and listens, and Stop wakes hung answers before joining the thread.
 */
#include "DevServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>

#include "StateStore.h"

namespace Vexo::DevServer {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// LoggedIn sets the cookie under this name and SessionOf looks for the same one.
constexpr std::string_view SessionCookie = "sid";

void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "application/json");
}

// Used by the two deletion routes, for a session whose player is no longer in the store.
void NotFound(httplib::Response& response) {
    Answer(response, 404, R"({"error":"not_found"})");
}

// Draws once per digit; the 32 digits LoggedIn asks for give 16^32 possible session ids.
std::string RandomHex(int digits) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::random_device random;
    std::string text;
    for (int i = 0; i < digits; ++i) text += Hex[random() % 16];
    return text;
}

// Throws when the file cannot be opened, and the parser throws on malformed JSON; either way the
// Server constructor fails.
Json ReadDefaults(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read the defaults '" + path.string() + "'");
    std::ostringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

// The whole-number value of a member, or 0.
int Int(const Json& object, const char* key) {
    // The key must be known to exist before operator[] is used on a const object. A string, a null
    // or a fraction counts as 0, so "12" and 12.0 both give 0.
    if (!object.is_object() || !object.contains(key)) return 0;
    const auto& value = object[key];
    if (value.is_number_integer()) return value.get<int>();
    return 0;
}

// The record of a new player, the base Merge fills in, and what SyncProgress compares with to tell
// an untouched player. A member added here therefore changes all three.
OrderedJson EmptyProgress() {
    return OrderedJson{{"first_sync", false},
                       {"bonuses", {{"definitions", 0}, {"bombs", 0}, {"letters", 0}, {"questions", 0}}},
                       {"saves", OrderedJson::array()},
                       {"achievements", OrderedJson::array()}};
}

// The stored record with what the device sends merged in: the device's counts (it is where they
// are spent) unless it joins an account that has progress (first_sync), levels by their best
// values, achievements united. Anything malformed in the body is skipped.
OrderedJson Merge(const Json& stored, const Json& sent) {
    // Starting from the empty record means first_sync is stored as false whatever the device sent,
    // and members Merge does not know are left behind.
    OrderedJson merged = EmptyProgress();
    const bool joining = sent.value("first_sync", false) && stored.is_object() &&
                         (!stored.value("saves", Json::array()).empty() ||
                          !stored.value("achievements", Json::array()).empty());
    // With 5 bombs stored and 3 sent, an ordinary sync keeps 3, because the device has spent two;
    // a device joining an account with progress gets the stored 5. A body without counts leaves
    // the stored ones in place.
    const Json& counts = joining ? stored["bonuses"] : sent.value("bonuses", stored.value("bonuses", Json()));
    for (const char* key : {"definitions", "bombs", "letters", "questions"})
        merged["bonuses"][key] = Int(counts, key);
    // The question count has a floor: -2 is stored as 0.
    merged["bonuses"]["questions"] = std::max(0, merged["bonuses"]["questions"].get<int>());

    std::vector<OrderedJson> levels;
    // Folds one level into the list by its id, each value on its own: 120 points at 80 percent
    // merged with 90 points at 95 percent gives 120 and 95, though no single game reached both.
    auto addLevel = [&levels](const Json& level) {
        if (!level.is_object() || !level.contains("id") || !level["id"].is_string()) return;
        const std::string id = level["id"];
        auto found =
            std::find_if(levels.begin(), levels.end(), [&](const OrderedJson& l) { return l["id"] == id; });
        const bool vexo = level.value("best_vexo", false) == true;
        if (found == levels.end()) {
            // The first sighting is clamped as well, so whichever side it came from, a percentage
            // stays within 0 to 100 and a mission step within 0 to 2.
            levels.push_back(OrderedJson{{"id", id},
                                         {"best_score", Int(level, "best_score")},
                                         {"best_percent", std::clamp(Int(level, "best_percent"), 0, 100)},
                                         {"best_vexo", vexo},
                                         {"mission_step", std::clamp(Int(level, "mission_step"), 0, 2)}});
            return;
        }
        auto& l = *found;
        l["best_score"] = std::max(l["best_score"].get<int>(), Int(level, "best_score"));
        l["best_percent"] =
            std::max(l["best_percent"].get<int>(), std::clamp(Int(level, "best_percent"), 0, 100));
        // Once true on either side, it stays true.
        l["best_vexo"] = l["best_vexo"].get<bool>() || vexo;
        l["mission_step"] =
            std::max(l["mission_step"].get<int>(), std::clamp(Int(level, "mission_step"), 0, 2));
    };
    std::vector<std::string> achievements;
    // Keeps the id alone, once; other members of the entry are not carried over.
    auto addAchievement = [&achievements](const Json& entry) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) return;
        const std::string id = entry["id"];
        if (std::find(achievements.begin(), achievements.end(), id) == achievements.end())
            achievements.push_back(id);
    };
    // The stored side goes first, so known levels and achievements keep their order and new ones
    // follow. Ids repeated within one side are merged in the same way.
    for (const Json* side : {&stored, &sent}) {
        if (!side->is_object()) continue;
        if (side->contains("saves") && (*side)["saves"].is_array())
            for (const auto& level : (*side)["saves"]) addLevel(level);
        if (side->contains("achievements") && (*side)["achievements"].is_array())
            for (const auto& entry : (*side)["achievements"]) addAchievement(entry);
    }
    for (auto& level : levels) merged["saves"].push_back(std::move(level));
    for (auto& id : achievements) merged["achievements"].push_back(OrderedJson{{"id", id}});
    return merged;
}

}  // namespace

std::string LoggedRequest::Header(std::string_view name) const {
    // Header names compare without regard to case. The sizes are compared first because this form
    // of std::equal reads as many characters from name as key has. An absent header gives an empty
    // string, just as an empty one does.
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(a) == std::tolower(b);
            }))
            return value;
    }
    return {};
}

Server::Server(Options options) : options_(std::move(options)) {
    if (options_.defaultsPath.empty())
        options_.defaultsPath =
            std::filesystem::path(VEXO_SOURCE_DIR) / "tools" / "devserver" / "defaults.json";
    // The store is seeded before any route is set, so no request can meet it without its defaults.
    store_ = std::make_unique<StateStore>(options_.statePath);
    store_->Seed(ReadDefaults(options_.defaultsPath));
    http_ = std::make_unique<httplib::Server>();
    // httplib refuses a longer body itself, before Handle sees the request.
    http_->set_payload_max_length(MaxBodyBytes);
    http_->set_keep_alive_max_count(100);
    // Headers and body go out in two writes: without this, each answer waits on a delayed ACK.
    http_->set_tcp_nodelay(true);
    // The handler captures this, so the Server must stay where it is, and outlive the listening
    // thread.
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    // Runs for scripted answers as well as routed ones, so both carry a Date.
    http_->set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        // The form HTTP dates take, in English whatever the locale.
        static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm utc{};
        // gmtime_r fills the caller's own buffer; gmtime shares one, which answers on several
        // threads would overwrite.
        gmtime_r(&now, &utc);
        char text[96];
        std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", Days[utc.tm_wday],
                      utc.tm_mday, Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                      utc.tm_sec);
        response.set_header("Date", text);
    });
    // The patterns take in every path and leave the choice to Route, so that unknown paths are
    // also logged and can be scripted.
    http_->Get(R"(/.*)", handler);
    http_->Post(R"(/.*)", handler);
    http_->Delete(R"(/.*)", handler);
    http_->Put(R"(/.*)", handler);
}

// Destroying a std::thread that is still joinable ends the program, so the join in Stop has to
// come first.
Server::~Server() {
    Stop();
}

// Binds on the calling thread, so a port that cannot be had is reported as false and port_ is
// known before the listening thread starts. Port 0 lets the system choose a free one.
bool Server::Start() {
    if (options_.port == 0) {
        port_ = http_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
    } else {
        if (!http_->bind_to_port("127.0.0.1", options_.port)) return false;
        port_ = options_.port;
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Until it listens, a stop would not reach it.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    return true;
}

// The order matters: the flag is set under the lock, hung handlers are woken, and only then is the
// server stopped and its thread joined. A handler still waiting would hold up the join for good.
// The lock is let go first because handlers need it to finish. A second call returns at once, and
// stopping_ is not set back.
void Server::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    released_.notify_all();
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
}

// Meaningful after Start, which settles port_ when the options left the choice to the system.
std::string Server::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

// Answers queue up per path, whatever the method, and each serves one request. With two queued,
// the first two requests take them in order and the third goes to Route.
void Server::Script(const std::string& path, ScriptedAnswer answer) {
    std::lock_guard lock(mutex_);
    scripts_[path].push_back(std::move(answer));
}

// A request already delayed or hung has moved its answer out of the queue, so it is not affected.
void Server::ClearScripts() {
    std::lock_guard lock(mutex_);
    scripts_.clear();
}

// Counts releases instead of setting a flag, so that only answers already taken are let go. One
// taken at generation 4 wakes when the count becomes 5; one taken afterwards remembers 5 and waits
// for the next release.
void Server::ReleaseHangs() {
    {
        std::lock_guard lock(mutex_);
        ++releaseGeneration_;
    }
    released_.notify_all();
}

// Players and their progress stay in the store; a cookie handed out earlier now gets a 401 until
// the device logs in again.
void Server::ForgetSessions() {
    std::lock_guard lock(mutex_);
    sessions_.clear();
}

// Returns a copy made under the lock, which the caller can walk while handlers go on logging.
std::vector<LoggedRequest> Server::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// The query is logged apart from the path, so the path given here must come without one. Scripted
// requests count too.
std::size_t Server::CountOf(std::string_view method, std::string_view path) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(requests_.begin(), requests_.end(),
                      [&](const LoggedRequest& r) { return r.method == method && r.path == path; }));
}

void Server::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// A device without a player is passed over silently. The credit goes out in the answer to a
// log-in, through LoggedIn.
void Server::AddRecredit(const std::string& deviceId, const nlohmann::json& credit) {
    std::lock_guard lock(mutex_);
    if (auto player = store_->PlayerOfDevice(deviceId)) store_->AddRecredit(*player, credit);
}

// A null value means the device has no player, which differs from a player with empty progress.
nlohmann::json Server::ProgressOf(const std::string& deviceId) const {
    std::lock_guard lock(mutex_);
    auto player = store_->PlayerOfDevice(deviceId);
    return player ? store_->Progress(*player) : nlohmann::json();
}

// The sum over requests, scripted delays and hangs included. Requests served at the same time each
// add their full duration, so it can exceed the time that has passed.
double Server::HandlerSeconds() const {
    std::lock_guard lock(mutex_);
    return handlerSeconds_;
}

// The request is logged before it is answered, so one that hangs can already be seen in Requests.
// The lock is released in between because the answering methods take it themselves.
void Server::Handle(const httplib::Request& request, httplib::Response& response) {
    const auto start = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex_);
        LoggedRequest logged{request.method, request.path, {}, {}, request.body};
        for (const auto& [key, value] : request.params) logged.query.emplace(key, value);
        for (const auto& [key, value] : request.headers) logged.headers.emplace(key, value);
        requests_.push_back(std::move(logged));
    }
    // A scripted answer comes before routing, so it needs neither a session nor a known path.
    if (!AnswerScripted(request.path, response)) Route(request, response);
    {
        std::lock_guard lock(mutex_);
        handlerSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (options_.logRequests) {
        std::printf("%s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
        std::fflush(stdout);
    }
}

// Returns false when nothing is queued for the path, which sends the request on to Route.
bool Server::AnswerScripted(const std::string& path, httplib::Response& response) {
    ScriptedAnswer answer;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        auto it = scripts_.find(path);
        if (it == scripts_.end() || it->second.empty()) return false;
        // Taken and removed under one lock, so two requests at once cannot get the same answer.
        answer = std::move(it->second.front());
        it->second.pop_front();
        // Noted before the delay: a release that arrives during the sleep already lets the hang
        // below pass.
        generation = releaseGeneration_;
    }
    // Sleeps without the lock, so other requests go on. Stop does not cut this short; its join
    // waits for the sleep to end.
    if (answer.delayMilliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMilliseconds));
    if (answer.hang) {
        std::unique_lock lock(mutex_);
        // Waiting gives up the lock, and the condition is tested again on each wake-up. Once
        // released, the answer still goes out as scripted.
        released_.wait(lock, [&] { return stopping_ || releaseGeneration_ != generation; });
    }
    response.status = answer.status;
    if (answer.drop) {
        // Announces more than will come, then has the provider fail on its first call, so the
        // client sees a body cut short. A 10-byte body is announced as 74 bytes; the 64 extra keep
        // the length above zero even for an empty body.
        const std::size_t promised = answer.body.size() + 64;
        response.set_content_provider(promised, answer.contentType,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return true;
    }
    response.set_content(answer.body, answer.contentType);
    return true;
}

// Walks the "name=value" pairs of the Cookie header and returns a copy of the session, which the
// caller can use without the lock.
std::optional<Server::Session> Server::SessionOf(const httplib::Request& request) const {
    const std::string cookies = request.get_header_value("Cookie");
    std::string_view rest = cookies;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        std::string_view pair = rest.substr(0, end);
        while (pair.starts_with(' ')) pair.remove_prefix(1);
        // The "=" must follow the name directly, so a cookie called "sidecar" is not taken for
        // "sid". The size test comes first to keep the index in range.
        if (pair.starts_with(SessionCookie) && pair.size() > SessionCookie.size() &&
            pair[SessionCookie.size()] == '=') {
            const std::string sid(pair.substr(SessionCookie.size() + 1));
            std::lock_guard lock(mutex_);
            auto it = sessions_.find(sid);
            if (it != sessions_.end()) return it->second;
            // The first cookie of that name decides; a later one is not tried.
            return std::nullopt;
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return std::nullopt;
}

void Server::Route(const httplib::Request& request, httplib::Response& response) {
    const std::string& path = request.path;
    const std::string& method = request.method;
    // Log-ins and loading logs come before the session check because a device sends them without
    // having a session.
    if (method == "POST" && path == "/api/profile/auth-device") return AuthDevice(request, response);
    if (method == "POST" && path == "/api/profile/auth-fb") return AuthSocial("fb", request, response);
    if (method == "POST" && path == "/api/profile/auth-apple") return AuthSocial("apple", request, response);
    if (method == "POST" && path == "/api/logs/") return LoadingLog(request, response);

    // Pairs of method and exact path: a known path with another method gets the same 404 as an
    // unknown one. The tests further down can then look at the path alone.
    static const std::vector<std::pair<std::string, std::string>> known = {
        {"POST", "/api/profile/sync-progress"},
        {"GET", "/api/inapp/promos"},
        {"GET", "/api/inapp/scenarios"},
        {"GET", "/api/global-settings"},
        {"GET", "/api/profile/rating"},
        {"DELETE", "/api/profile/apple"},
        {"POST", "/api/profile/apple-revoke"},
        {"DELETE", "/api/profile/"},
        {"GET", "/api/game/update"},
        {"GET", "/api/inapp/crosspromo"}};
    if (std::find(known.begin(), known.end(), std::make_pair(method, path)) == known.end()) {
        return Answer(response, 404, R"({"error":"unknown_path"})");
    }
    const std::optional<Session> session = SessionOf(request);
    if (!session) return Answer(response, 401, R"({"error":"unauthorized"})");
    const std::string& player = session->player;
    // A deletion tells a gone account by its 404; everything else needs a log-in again.
    if (path == "/api/profile/apple") return DeleteApple(player, response);
    if (path == "/api/profile/") return DeleteFull(player, response);
    bool exists = false;
    {
        // Locked for this look-up only, since the methods called below take the lock themselves.
        std::lock_guard lock(mutex_);
        exists = store_->Exists(player);
    }
    if (!exists) return Answer(response, 401, R"({"error":"unauthorized"})");
    if (path == "/api/profile/sync-progress") return SyncProgress(*session, request, response);
    if (path == "/api/profile/apple-revoke") return AppleRevoke(player, response);
    if (path == "/api/profile/rating") return Rating(player, request, response);
    if (path == "/api/game/update") return ContentUpdate(request, response);
    if (path == "/api/inapp/crosspromo") return Crosspromo(request, response);

    std::lock_guard lock(mutex_);
    // Three paths are left here and the last is the fallback, so a path added to the list above
    // needs its own line before this point, or it answers with the global settings.
    const char* key = path == "/api/inapp/promos"      ? "promos"
                      : path == "/api/inapp/scenarios" ? "scenarios"
                                                       : "global_settings";
    Answer(response, 200, store_->Setting(key).dump());
}

// Fields are zero-padded and run from year to second, so comparing two such texts as text compares
// their times. ContentUpdate asks for the same form.
std::string Server::UtcText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// A given time is stored as it stands and should have the form UtcText writes, or it will not
// compare properly with what the game sends. An empty one means now.
void Server::PublishUpdate(const std::string& bytes, const std::string& published) {
    std::lock_guard lock(mutex_);
    store_->AddArchive("update", published.empty() ? UtcText(std::chrono::system_clock::now()) : published,
                       bytes);
}

void Server::PublishCrosspromo(const std::string& bytes) {
    std::lock_guard lock(mutex_);
    store_->AddArchive("crosspromo", UtcText(std::chrono::system_clock::now()), bytes);
}

void Server::ContentUpdate(const httplib::Request& request, httplib::Response& response) {
    // "yyyy-MM-dd HH:mm:ss", already URL-decoded by the server; anything else is refused
    // rather than compared as text.
    const std::string after = request.get_param_value("last_update");
    // Checks the layout, not the calendar. A missing parameter reads as empty text and is refused
    // too.
    static const std::regex form(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    if (!std::regex_match(after, form)) return Answer(response, 400, R"({"error":"bad_last_update"})");
    std::optional<std::string> archive;
    {
        std::lock_guard lock(mutex_);
        archive = store_->NewestArchive("update", after);
    }
    // No newer archive is not an error: the answer is a 200 with an empty body.
    response.status = 200;
    response.set_content(archive.value_or(std::string()), "application/zip");
}

void Server::Crosspromo(const httplib::Request& request, httplib::Response& response) {
    // The platform must be one of the two names, but it does not choose the archive: the look-up
    // is the same for both.
    const std::string platform = request.get_param_value("platform");
    if (platform != "ios" && platform != "android")
        return Answer(response, 400, R"({"error":"bad_platform"})");
    std::optional<std::string> archive;
    {
        std::lock_guard lock(mutex_);
        archive = store_->NewestArchive("crosspromo", "");
    }
    response.status = 200;
    response.set_content(archive.value_or(std::string()), "application/zip");
}

void Server::LoadingLog(const httplib::Request& request, httplib::Response& response) {
    static constexpr const char* Keys[] = {"device_id", "vexo_id",  "fb_id", "apple_id",
                                           "log_id",    "log_part", "log"};
    // With exceptions turned off, malformed JSON gives a discarded value, which the next line
    // refuses.
    const Json body = Json::parse(request.body, nullptr, false);
    bool valid = !body.is_discarded() && body.is_object();
    // All seven members must be there as strings, though they may be empty. Once valid is false,
    // the body is not indexed again.
    for (const char* key : Keys) valid = valid && body.contains(key) && body[key].is_string();
    if (!valid) return Answer(response, 400, R"({"error":"bad_request"})");
    {
        std::lock_guard lock(mutex_);
        logParts_.push_back(body);
        // Keeps the latest MaxLogParts parts; the oldest goes when one more arrives.
        if (logParts_.size() > MaxLogParts) logParts_.pop_front();
    }
    Answer(response, 200, "{}");
}

std::vector<nlohmann::json> Server::LogParts() const {
    std::lock_guard lock(mutex_);
    return {logParts_.begin(), logParts_.end()};
}

void Server::AuthDevice(const httplib::Request& request, httplib::Response& response) {
    const Json body = Json::parse(request.body, nullptr, false);
    // An id of 256 bytes is accepted, one of 257 is refused.
    if (body.is_discarded() || !body.is_object() || !body.contains("device_id") ||
        !body["device_id"].is_string() || body["device_id"].get<std::string>().empty() ||
        body["device_id"].get<std::string>().size() > 256) {
        return Answer(response, 400, R"({"error":"bad_request"})");
    }
    const std::string device = body["device_id"];
    // Held from the look-up to the end, so two first log-ins of one device cannot create two
    // players, and because LoggedIn counts on it.
    std::lock_guard lock(mutex_);
    // The player is the device's: a vexo_id the body names counts only when bound to it.
    std::string player;
    bool created = false;
    if (auto found = store_->PlayerOfDevice(device)) {
        player = *found;
    } else {
        player = store_->CreatePlayer(device, EmptyProgress());
        created = true;
    }
    LoggedIn(player, created, response);
}

// Call with mutex_ held: it writes to sessions_ and the store without locking. Both kinds of
// log-in end here. Each opens a new session and leaves the player's earlier ones open.
void Server::LoggedIn(const std::string& player, bool created, httplib::Response& response) {
    const std::string sid = RandomHex(32);
    sessions_[sid] = Session{player, sid, created};
    OrderedJson answer{{"vexo_id", player}, {"recredits", store_->TakeRecredits(player)}};
    response.set_header("Set-Cookie", std::string(SessionCookie) + "=" + sid + "; Path=/; HttpOnly");
    Answer(response, 200, answer.dump());
}

void Server::AuthSocial(const std::string& provider, const httplib::Request& request,
                        httplib::Response& response) {
    const Json body = Json::parse(request.body, nullptr, false);
    // A malformed body, a missing member and one that is not a string all read as empty text, so a
    // single test below refuses them.
    auto text = [&body](const char* key) {
        return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>()
                                                                               : std::string();
    };
    const std::string device = text("device_id");
    const std::string token = text("token");
    if (device.empty() || device.size() > 256 || token.empty() || token.size() > 4096)
        return Answer(response, 400, R"({"error":"bad_request"})");
    std::lock_guard lock(mutex_);
    const std::optional<std::string> devicePlayer = store_->PlayerOfDevice(device);
    std::string subject;
    bool freshCode = false;
    if (provider == "fb") {
        // The proof is the token; which social id it stands for is the server's knowledge.
        const Json tokens = store_->Setting("social_tokens");
        if (!tokens.is_object() || !tokens.contains(token) || !tokens[token].is_string())
            return Answer(response, 403, R"({"error":"forbidden"})");
        subject = tokens[token].get<std::string>();
    } else {
        // On this branch the token is itself the social id, and the code, when sent, must be in
        // the configured list.
        subject = token;
        const std::string code = text("code");
        if (!code.empty()) {
            const Json codes = store_->Setting("apple_codes");
            freshCode = codes.is_array() && std::find(codes.begin(), codes.end(), Json(code)) != codes.end();
            if (!freshCode) return Answer(response, 403, R"({"error":"forbidden"})");
        } else {
            // A bare user id proves nothing: only the player it is already bound to, on a
            // device of that player, may use it again.
            const auto bound = store_->PlayerOfIdentity(provider, subject);
            if (!bound || !devicePlayer || *bound != *devicePlayer)
                return Answer(response, 403, R"({"error":"forbidden"})");
        }
    }
    std::string player;
    bool created = false;
    // An identity already bound decides the player, even on a device that belongs to another one.
    // Otherwise the identity is bound to the device's player, or to a new player when the device
    // has none; only that last case counts as created.
    if (auto bound = store_->PlayerOfIdentity(provider, subject)) {
        player = *bound;
    } else {
        created = !devicePlayer;
        player = devicePlayer ? *devicePlayer : store_->CreatePlayer(device, EmptyProgress());
        store_->BindIdentity(provider, subject, player);
    }
    // True only after a sign-in with a listed code. A log-in with a bare user id leaves both marks
    // as they were.
    if (freshCode) {
        store_->SetAppleBound(player, true);
        store_->SetAppleRefresh(player, true);
    }
    LoggedIn(player, created, response);
}

// Works once per sign-in with a code: the mark is cleared here, so a second call gets a 400 until
// AuthSocial sets it again.
void Server::AppleRevoke(const std::string& player, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    if (!store_->HasAppleRefresh(player)) return Answer(response, 400, R"({"error":"no_refresh_token"})");
    store_->SetAppleRefresh(player, false);
    Answer(response, 200, R"({"revoked":true})");
}

void Server::SyncProgress(const Session& session, const httplib::Request& request,
                          httplib::Response& response) {
    const Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return Answer(response, 400, R"({"error":"bad_request"})");
    // One lock covers reading, merging and writing; otherwise two syncs of the same player could
    // each start from the old record and one would be lost.
    std::lock_guard lock(mutex_);
    const std::string& player = session.player;
    const Json stored = store_->Progress(player);
    // The session passed in is a copy, so the flag has to be changed on the entry in the map. The
    // entry may be gone if ForgetSessions ran in the meantime.
    auto open = sessions_.find(session.id);
    const bool sentProgress =
        (body.contains("saves") && body["saves"].is_array() && !body["saves"].empty()) ||
        (body.contains("achievements") && body["achievements"].is_array() && !body["achievements"].empty());
    if (body.value("first_sync", false) == true && !sentProgress && stored == Json(EmptyProgress()) &&
        open != sessions_.end() && open->second.createdPlayer) {
        // A game never played, on a player this session's log-in has just made: the empty record
        // tells it to seed a new player's stock; what it sends next is kept. Any other first sync
        // (a sign-in joining the device to an account, a game played offline before) keeps what
        // the device sends, or the game would take the empty counts for its own and lose them.
        open->second.createdPlayer = false;
        return Answer(response, 200, EmptyProgress().dump());
    }
    const OrderedJson merged = Merge(stored, body);
    store_->SetProgress(player, merged);
    // The device gets back the very record that was stored, including levels it did not have.
    Answer(response, 200, merged.dump());
}

void Server::Rating(const std::string& player, const httplib::Request& request, httplib::Response& response) {
    const std::string level = request.get_param_value("level");
    int length = 0;
    try {
        // How many entries to list: "500" gives 100 and "-3" gives 0. Text without a leading
        // number makes stoi throw and also gives 0.
        length = std::clamp(std::stoi(request.get_param_value("length")), 0, 100);
    } catch (const std::exception&) {
        length = 0;
    }
    // Scores are copied out under the lock and sorted without it.
    std::vector<std::pair<int, std::string>> scores;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, progress] : store_->AllProgress()) {
            for (const auto& save : progress.value("saves", Json::array())) {
                if (save.is_object() && save.value("id", std::string()) == level)
                    scores.emplace_back(Int(save, "best_score"), id);
            }
        }
    }
    // Stable, so equal scores keep the order the store lists them in, and each still gets a
    // position of its own.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    OrderedJson rating = OrderedJson::object();
    // Stays 0 when the player has no save for this level.
    int position = 0;
    // Runs through all scores, not just the listed ones: with a length of 3 and the player in
    // seventh place, three entries go out and my_position is 7.
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (scores[i].second == player) position = static_cast<int>(i) + 1;
        // No friends on this server: the entries name no Facebook id.
        if (static_cast<int>(i) < length)
            rating[std::to_string(i + 1)] =
                OrderedJson{{"fid", ""}, {"score", std::to_string(scores[i].first)}};
    }
    Answer(response, 200, OrderedJson{{"rating", rating}, {"my_position", position}}.dump());
}

// Clears the Apple mark only; the player, the progress and the session remain.
void Server::DeleteApple(const std::string& player, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    if (!store_->Exists(player)) return NotFound(response);
    store_->SetAppleBound(player, false);
    Answer(response, 200, "{}");
}

void Server::DeleteFull(const std::string& player, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    if (!store_->Exists(player)) return NotFound(response);
    // The session stays open, so a repeated deletion reaches the 404 above, while other routes
    // answer 401 once Route finds the player gone.
    store_->Delete(player);
    Answer(response, 200, "{}");
}

}  // namespace Vexo::DevServer
