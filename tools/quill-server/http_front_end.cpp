#include "tools/quill-server/http_front_end.h"

#include "tools/quill-server/computers_json.h"
#include "tools/quill-server/computers_page.h"

namespace quill::server {
namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kJson = "application/json; charset=utf-8";

// Generous for an upload (a few hundred bytes per matched item), small enough to refuse a runaway client.
constexpr size_t kMaxBodyBytes = 64u << 20;

}  // namespace

void HttpFrontEnd::Install(httplib::Server& server) {
  server.set_payload_max_length(kMaxBodyBytes);
  // A summary left behind by a request whose response could not be sent (the logger then never runs) must not
  // stick to the next request on that thread.
  server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    Take(request);
    return httplib::Server::HandlerResponse::Unhandled;
  });

  // The bodies are read raw (req.body); cpp-httplib's form decoding of them is never used.
  server.Post(kHeartbeatPath, [this](const httplib::Request& request, httplib::Response& response) {
    Send(request, response, service_.Heartbeat(request.body), kText);
  });
  server.Post(kUploadPath, [this](const httplib::Request& request, httplib::Response& response) {
    Send(request, response, service_.Upload(request.body), kText);
  });
  server.Post(kPasswordCheckPath, [this](const httplib::Request& request, httplib::Response& response) {
    Send(request, response, service_.CheckPassword(request.body), kText);
  });

  server.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
    std::optional<std::vector<ComputerRecord>> computers = store_.Computers();
    if (!computers) {
      Send(request, response, {500, "cannot read the database\n", "database not readable"}, kText);
      return;
    }
    Send(request, response,
         {200, ComputersPage(*computers, catalog_), "computers=" + std::to_string(computers->size())}, kHtml);
  });
  server.Get("/api/computers", [this](const httplib::Request& request, httplib::Response& response) {
    std::optional<std::vector<ComputerRecord>> computers = store_.Computers();
    if (!computers) {
      Send(request, response, {500, "cannot read the database\n", "database not readable"}, kText);
      return;
    }
    // Stored texts are checked UTF-8, but a database file from elsewhere may hold anything: replace, never throw.
    std::string json =
        ComputersJson(*computers, catalog_).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    Send(request, response, {200, std::move(json), "computers=" + std::to_string(computers->size())}, kJson);
  });

  server.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
    // Called for every status from 400 on. Those a handler set itself stand as they are; the others (no such
    // page, a method not served, a body too large) get a short text.
    if (Has(request)) return;
    response.set_content(std::to_string(response.status) + "\n", kText);
    Remember(request, response.status == 404 ? "no such resource" : "");
  });
  server.set_exception_handler(
      [this](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
        std::string what = "unknown exception";
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          what = e.what();
        } catch (...) {
        }
        response.status = 500;
        response.set_content("internal error\n", kText);
        Remember(request, "exception: " + LogValue(what, 200));
      });
  server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
    log_.Request(request.method, request.path, response.status, Take(request));
  });
}

void HttpFrontEnd::Send(const httplib::Request& request, httplib::Response& response, const Reply& reply,
                        const char* contentType) {
  response.status = reply.status;
  response.set_content(reply.body, contentType);
  Remember(request, reply.summary);
}

void HttpFrontEnd::Remember(const httplib::Request& request, std::string summary) {
  std::lock_guard lock(mutex_);
  summaries_[&request] = std::move(summary);
}

bool HttpFrontEnd::Has(const httplib::Request& request) {
  std::lock_guard lock(mutex_);
  return summaries_.count(&request) != 0;
}

std::string HttpFrontEnd::Take(const httplib::Request& request) {
  std::lock_guard lock(mutex_);
  auto found = summaries_.find(&request);
  if (found == summaries_.end()) return {};
  std::string summary = std::move(found->second);
  summaries_.erase(found);
  return summary;
}

}  // namespace quill::server
