#pragma once
// Puts the management requests, the page and the JSON listing on a cpp-httplib server, and logs every request
// on one line once its response has been sent.
#include <httplib.h>

#include <map>
#include <mutex>
#include <string>

#include "tools/quill-server/catalog_names.h"
#include "tools/quill-server/inventory_store.h"
#include "tools/quill-server/management_service.h"
#include "tools/quill-server/request_log.h"

namespace quill::server {

inline constexpr const char* kHeartbeatPath = "/api/Client/Heartbeat";
inline constexpr const char* kUploadPath = "/api/Computer/PostData";
inline constexpr const char* kPasswordCheckPath = "/api/Password/Check";

class HttpFrontEnd {
 public:
  HttpFrontEnd(ManagementService& service, InventoryStore& store, const CatalogNames& catalog, RequestLog& log)
      : service_(service), store_(store), catalog_(catalog), log_(log) {}
  HttpFrontEnd(const HttpFrontEnd&) = delete;
  HttpFrontEnd& operator=(const HttpFrontEnd&) = delete;

  // The server keeps references to this object: stop it before this object goes.
  void Install(httplib::Server& server);

 private:
  void Send(const httplib::Request& request, httplib::Response& response, const Reply& reply,
            const char* contentType);
  void Remember(const httplib::Request& request, std::string summary);
  bool Has(const httplib::Request& request);
  std::string Take(const httplib::Request& request);

  ManagementService& service_;
  InventoryStore& store_;
  const CatalogNames& catalog_;
  RequestLog& log_;

  // A handler's summary waits here for the logger, which cpp-httplib calls on the same thread once the
  // response is out; the request object stays in place in between. Keyed by the request's address, which
  // each connection thread reuses, so the map holds at most one entry per thread.
  std::mutex mutex_;
  std::map<const httplib::Request*, std::string> summaries_;
};

}  // namespace quill::server
