#pragma once
// A scripted WMI seam: objects per namespace and query; any other query fails as an unavailable one would.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/wmi.h"

namespace quill::hardware::testing {

using WmiProperties = std::map<std::string, platform::WmiValue>;

inline platform::WmiValue WmiText(std::string text) {
  platform::WmiValue value;
  value.kind = platform::WmiValue::Kind::Text;
  value.text = std::move(text);
  return value;
}
inline platform::WmiValue WmiInteger(std::int64_t integer) {
  platform::WmiValue value;
  value.kind = platform::WmiValue::Kind::Integer;
  value.integer = integer;
  return value;
}
inline platform::WmiValue WmiBytes(std::vector<std::uint8_t> bytes) {
  platform::WmiValue value;
  value.kind = platform::WmiValue::Kind::Bytes;
  value.bytes = std::move(bytes);
  return value;
}
inline platform::WmiValue WmiNull() { return platform::WmiValue{}; }

class FakeWmi final : public platform::Wmi {
 public:
  void Answer(const std::string& wmiNamespace, const std::string& query, std::vector<WmiProperties> objects) {
    answers_[{wmiNamespace, query}] = std::move(objects);
  }

  platform::WmiStatus Query(const std::string& wmiNamespace, const std::string& query,
                            const std::vector<std::string>& properties,
                            std::vector<platform::WmiObject>& results) override {
    auto found = answers_.find({wmiNamespace, query});
    if (found == answers_.end()) return platform::WmiStatus{platform::kWmiUnavailable};
    results.clear();
    for (const WmiProperties& object : found->second) {
      platform::WmiObject out;
      for (const std::string& name : properties) {
        auto value = object.find(name);
        out.properties.push_back(value == object.end() ? WmiNull() : value->second);
      }
      results.push_back(std::move(out));
    }
    return platform::WmiStatus{};
  }

 private:
  std::map<std::pair<std::string, std::string>, std::vector<WmiProperties>> answers_;
};

}  // namespace quill::hardware::testing
