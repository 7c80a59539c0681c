#pragma once
// Fakes of what the collector's window logic talks to. They write what they are asked into one shared
// journal, so that tests can check the order of the steps across all of them.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "collector/shell/cycle_store.h"
#include "collector/shell/log_writer.h"
#include "collector/shell/server_link.h"

namespace quill::testing {

using Journal = std::vector<std::string>;

class RecordingLog : public shell::LogWriter {
 public:
  explicit RecordingLog(Journal& journal) : journal_(journal) {}
  void Write(const std::string& message) override {
    records.push_back(message);
    journal_.push_back("log:" + message);
  }
  std::vector<std::string> records;

 private:
  Journal& journal_;
};

// Heartbeats answer from a script (default: no inspection); uploads answer `uploadAccepted`.
class ScriptedLink : public shell::ServerLink {
 public:
  explicit ScriptedLink(Journal& journal) : journal_(journal) {}
  bool Heartbeat(const std::string& terminalKey) override {
    journal_.push_back("heartbeat:" + terminalKey);
    if (duringHeartbeat) duringHeartbeat();
    if (heartbeatAnswers.empty()) return false;
    const bool answer = heartbeatAnswers.front();
    heartbeatAnswers.pop_front();
    return answer;
  }
  bool Upload(const std::string& uploadText) override {
    journal_.push_back("upload");
    uploads.push_back(uploadText);
    return uploadAccepted;
  }

  std::deque<bool> heartbeatAnswers;
  bool uploadAccepted = true;
  std::function<void()> duringHeartbeat;
  std::vector<std::string> uploads;

 private:
  Journal& journal_;
};

// A store whose statements succeed unless told otherwise; the query answers `rows` or `queryCode`.
class FakeCycleStore : public shell::CycleStore {
 public:
  explicit FakeCycleStore(Journal& journal) : journal_(journal) {}
  int Status() override { return status; }
  int ExecuteRecorded(const char* sql) override {
    journal_.push_back(std::string("exec:") + sql);
    auto failing = failOn.find(sql);
    status = failing == failOn.end() ? 0 : failing->second;
    return status;
  }
  int Query(const char* sql, shell::TextRows& out) override {
    journal_.push_back(std::string("query:") + sql);
    out.clear();
    if (queryCode != 0) return queryCode;
    out = rows;
    return 0;
  }
  void Close() override {
    journal_.push_back("close");
    closed = true;
  }

  int status = 0;
  std::map<std::string, int> failOn;  // statement -> result code it records
  shell::TextRows rows;
  int queryCode = 0;
  bool closed = false;

 private:
  Journal& journal_;
};

}  // namespace quill::testing
