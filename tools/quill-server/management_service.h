#pragma once
// The three requests of the collector and the tray agent, from request body to reply text.
#include <string>
#include <string_view>

#include "tools/quill-server/exit_password.h"
#include "tools/quill-server/inspection_schedule.h"
#include "tools/quill-server/inventory_store.h"
#include "tools/quill-server/time_text.h"

namespace quill::server {

// Upload replies. The collector treats "1000", "1002", "1003" and "1004" as accepted; "1001" is none of
// them, so a refused upload is logged on its side as an unexpected reply.
inline constexpr const char* kUploadStored = "1000";
inline constexpr const char* kUploadRefused = "1001";

struct Reply {
  int status = 200;
  std::string body;
  std::string summary;  // for the request log
};

class ManagementService {
 public:
  ManagementService(InventoryStore& store, InspectionSchedule& schedule, const ExitPassword& exitPassword,
                    Clock clock)
      : store_(store), schedule_(schedule), exitPassword_(exitPassword), clock_(std::move(clock)) {}

  // "1" when the computer should inspect now, else "0".
  Reply Heartbeat(std::string_view body);
  // Stores a well-formed upload and answers "1000"; refuses anything else with "1001", storing nothing. A
  // store that fails answers status 500.
  Reply Upload(std::string_view body);
  // "1" when the digest matches the configured exit password, else "0".
  Reply CheckPassword(std::string_view body);

 private:
  InventoryStore& store_;
  InspectionSchedule& schedule_;
  const ExitPassword& exitPassword_;
  Clock clock_;
};

}  // namespace quill::server
