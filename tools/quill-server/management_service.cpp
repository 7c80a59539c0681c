#include "tools/quill-server/management_service.h"

#include "tools/quill-server/form_body.h"
#include "tools/quill-server/request_log.h"
#include "tools/quill-server/text_encoding.h"
#include "tools/quill-server/upload_text.h"

namespace quill::server {
namespace {

Reply Answer(std::string body, std::string summary) {
  if (!summary.empty()) summary += ' ';
  summary += "reply=" + body;
  return {200, std::move(body), std::move(summary)};
}

}  // namespace

Reply ManagementService::Heartbeat(std::string_view body) {
  std::optional<std::string_view> key = DataValue(body);
  if (!key) return Answer("0", "refused: body does not start with Data=");
  if (key->empty()) return Answer("0", "refused: empty terminal key");
  if (!IsUtf8(*key)) return Answer("0", "refused: terminal key is not UTF-8");

  std::string terminalKey(*key);
  std::string summary = "key=" + LogValue(terminalKey);
  if (StoreResult stored = store_.RecordHeartbeat(terminalKey, UtcTimeText(clock_())); !stored.ok) {
    summary += " (not recorded: " + stored.error + ")";
  }
  return Answer(schedule_.Due(terminalKey) ? "1" : "0", summary);
}

Reply ManagementService::Upload(std::string_view body) {
  std::optional<std::string_view> text = DataValue(body);
  if (!text) return Answer(kUploadRefused, "refused: body does not start with Data=");
  if (!IsUtf8(*text)) return Answer(kUploadRefused, "refused: upload text is not UTF-8");
  UploadParse parsed = ParseUploadText(*text);
  if (!parsed.ok) {
    return Answer(kUploadRefused, "refused: " + parsed.error + " (" + std::to_string(text->size()) + " bytes)");
  }

  const server::Upload& upload = parsed.upload;
  std::string summary = "key=" + LogValue(upload.terminalKey) + " adapters=" +
                        std::to_string(upload.adapters.size()) + " rows=" + std::to_string(upload.rows.size());
  if (StoreResult stored = store_.SaveUpload(upload, UtcTimeText(clock_())); !stored.ok) {
    return {500, "", summary + " not stored: " + stored.error};
  }
  return Answer(kUploadStored, summary);
}

Reply ManagementService::CheckPassword(std::string_view body) {
  std::optional<std::string_view> digest = DataValue(body);
  if (!digest) return Answer("0", "refused: body does not start with Data=");
  // The digest itself stays out of the log: it stands for the password.
  if (exitPassword_.Accepts(*digest)) return Answer("1", "");
  return Answer("0", exitPassword_.Configured() ? "wrong password" : "no exit password configured");
}

}  // namespace quill::server
