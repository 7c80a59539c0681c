#pragma once
// The WMI seam: run one WQL query in a namespace and read named properties of the objects it returns.
// platform/win32 implements it over COM; tests supply scripted answers.

#include <cstdint>
#include <string>
#include <vector>

namespace quill::platform {

struct WmiValue {
  enum class Kind { Null, Text, Integer, Bytes };
  Kind kind = Kind::Null;
  std::string text;                 // Kind::Text, in the ANSI code page
  std::int64_t integer = 0;         // Kind::Integer
  std::vector<std::uint8_t> bytes;  // Kind::Bytes (arrays of unsigned bytes)
};

struct WmiObject {
  // One entry per requested property, in the order asked for; Null when the object lacks it.
  std::vector<WmiValue> properties;
};

// HRESULT of a failed WMI set-up when WMI is not there at all (REGDB_E_CLASSNOTREG, as the locator's creation
// reports it).
inline constexpr std::int32_t kWmiUnavailable = static_cast<std::int32_t>(0x80040154u);

// The outcome of one query: the HRESULT of the step that decided it (S_OK when the query ran).
struct [[nodiscard]] WmiStatus {
  std::int32_t hresult = 0;
  bool ok() const { return hresult >= 0; }
  explicit operator bool() const { return ok(); }
};

class Wmi {
 public:
  virtual ~Wmi() = default;
  // Runs `query` (WQL) in `wmiNamespace` (for example "ROOT\\CIMV2") and reads `properties` of every
  // result object into `results`, which is left untouched when the query fails. The process's COM security is
  // the program's to set once at start-up; the query relies on it and never sets it.
  virtual WmiStatus Query(const std::string& wmiNamespace, const std::string& query,
                          const std::vector<std::string>& properties, std::vector<WmiObject>& results) = 0;
};

}  // namespace quill::platform
